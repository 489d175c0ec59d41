#pragma once

#include "engine/assets/AssetSource.h"

namespace engine {

// The content that ships with the game: the files of the built content folder, by their paths within it
// ("locales/en.json"). The folder is indexed once, on opening; while closed there are no files. Main thread only.
class Resources {
public:
    // The folder "content" beside the running program, as built, or else ../share/games/NAME, as installed: a folder
    // of its own, apart from every player's home. Throws DataError, naming both, if neither exists.
    static std::string FindFolder(std::string_view name);

    // Throws DataError if the folder cannot be listed.
    static void Open(const std::string& folder);
    // The folder that is open, or the empty text.
    static const std::string& Folder();
    // Drops the index and the cached assets.
    static void Close();

    // The shipped content for typed loaders. The reference is good for the whole run.
    static AssetSource& Source();

    static bool Exists(std::string_view file) { return Source().Exists(file); }
    static std::vector<std::string> List(std::string_view folder) { return Source().List(folder); }

    // These throw DataError, naming the file, if it is missing or damaged.
    static std::string Read(std::string_view file) { return Source().Read(file); }
    static Json ReadJson(std::string_view file) { return Source().ReadJson(file); }
    // Where the file lies on disk, for libraries that read it piece by piece.
    static std::string PathOf(std::string_view file);
};

}  // namespace engine
