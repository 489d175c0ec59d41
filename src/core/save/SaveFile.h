#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/records/SaveData.h"

namespace core {

// The save on disk, with a copy of the last good one beside it as NAME.bak. A file that cannot be parsed, or is far
// larger than the game ever writes, is moved aside and never overwritten. One that the system refuses to read may well
// be whole: it is left where it is, and nothing is written while it is in the way.
class SaveFile {
public:
    // Fifty dolls that each wear and colour every picture of the catalogue, with room for its bundles, save in 2.3 MB.
    // A file far larger was not written by the game, and reading it whole would cost the player's memory and time.
    static constexpr std::size_t MAX_BYTES = std::size_t{16} << 20U;
    // The least that a doll takes in the save: its bare record, wearing nothing, with one-letter names and a comma.
    static constexpr std::size_t SMALLEST_DOLL_BYTES = 175;
    // So the save holds no more dolls than this, and every file that keeps something for each doll must read back
    // what the game writes for that many.
    static constexpr std::size_t MOST_DOLLS = MAX_BYTES / SMALLEST_DOLL_BYTES;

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
