#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Strings.h"

namespace core {

// Turns addresses and names into the paths of files.
class URLManager {
public:
    // Where a download is kept: the address's path below the persistent data folder, whatever its host and query.
    // Empty, meaning "do not cache", for a path that would leave the folder or touch one of the game's own files.
    static std::string GetCacheLocationFromUrl(const std::string& url);

    // A part that begins with a slash replaces those before it.
    static std::string CombinePath(const std::vector<std::string>& parts);
    static std::string GetCacheLocation(const std::string& fileName) { return Local({fileName}); }
    static std::string Local(const std::vector<std::string>& parts);
    static std::string InStreamingAssets(const std::vector<std::string>& parts);

    static std::vector<std::string> SplitPath(std::string_view path, engine::EmptyParts options);
    static std::string LevelUp(std::string_view path);
    // The address may be relative. The result is a single name: it never holds a slash.
    static std::string GetFileNameFromUrl(std::string_view url);

    // A failure is logged.
    static bool CreatePath(const std::string& folder);
    static bool BytesToFile(std::string_view bytes, const std::string& path);
};

}  // namespace core
