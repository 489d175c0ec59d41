#pragma once

#include <optional>
#include <string>

#include "core/records/SaveData.h"

namespace core {

// The save on disk, with a copy of the last good one beside it as NAME.bak. A file that cannot be parsed, or is far
// larger than the game ever writes, is moved aside and never overwritten. One that the system refuses to read may well
// be whole: it is left where it is, and nothing is written while it is in the way.
class SaveFile {
public:
    explicit SaveFile(const std::string& path) : path(path), copyPath(path + ".bak") {}

    // The save, or its copy when the save is damaged or missing. Nothing when neither is there, or neither can be
    // parsed. Throws engine::ReadError when the system refuses to read the one that it needs.
    std::optional<SaveData> Read();

    // False when the save on disk does not hold the data: the failure is logged and leaves both files as they were.
    bool Write(const SaveData& data) const;

private:
    std::optional<SaveData> ReadOrMoveAside(const std::string& file);
    std::optional<std::string> ReadText(const std::string& file);
    bool WriteText(const std::string& text) const;

    std::string path;
    std::string copyPath;
    bool blocked = false;
};

}  // namespace core
