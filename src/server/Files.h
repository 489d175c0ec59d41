#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "server/Http.h"

namespace server {

// The file that a request's path names inside the folder. Nothing when there is none, or when the path or a
// symbolic link on it leads out of the folder.
std::optional<std::filesystem::path> FindFile(const std::filesystem::path& folder, const std::string& requestPath);

// The file with its content type and its "Last-Modified". Throws when it cannot be read.
Response FileResponse(const std::filesystem::path& file);

// The bytes of a file that the server keeps its state in, read without waiting on a pipe or a device. Nothing when it
// is no file. Throws std::runtime_error, naming it, when the system refuses to read it.
std::optional<std::string> ReadStoredFile(const std::filesystem::path& file);

// Writes a file whole or not at all, and creates its folder. The bytes go to a draft beside it under a name that
// nothing had, so that nothing standing there is followed or written over; a failed write leaves no draft. Throws
// std::runtime_error, naming the file, when it cannot be written.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// Removes the drafts that a killed write left in the folder and below it, plain files of their shape only, following
// no link. For the folder's only writer.
void RemoveStaleDrafts(const std::filesystem::path& folder);

}  // namespace server
