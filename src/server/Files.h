#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "server/Http.h"

namespace server {

// The file that a request's path names inside the folder. Nothing when there is none, or when the path or a
// symbolic link on it leads out of the folder.
std::optional<std::filesystem::path> FindFile(const std::filesystem::path& folder, const std::string& requestPath);

// The file with its content type and its "Last-Modified". Throws when it cannot be read.
Response FileResponse(const std::filesystem::path& file);

}  // namespace server
