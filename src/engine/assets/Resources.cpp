/*
 * Finds the folder of shipped content, indexes it and reads files out of it. The static functions
 * of Resources all work on one ShippedContent, made on first use. Open walks the folder once and
 * stores sorted relative paths. Find and PathOf then answer from that index, and Read goes through
 * PathOf, so a file added to the disk after opening is not found.
 */
#include "engine/assets/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class ShippedContent final : public AssetSource {
public:
    void Open(const std::string& contentFolder) {
        // Drops the cached assets along with the old index, so nothing from a former folder
        // outlives the switch.
        Close();
        root = fs::absolute(contentFolder).lexically_normal().string();
        folder = (fs::path(root) / "").string();
        try {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
                if (entry.is_regular_file()) {
                    // Cutting off the folder with its slash leaves the relative name:
                    // "/opt/game/content/locales/en.json" becomes "locales/en.json".
                    files.push_back(entry.path().string().substr(folder.size()));
                }
            }
        } catch (const fs::filesystem_error& error) {
            // A listing that fails halfway leaves no partial index behind.
            Close();
            throw DataError(contentFolder, error.code().message());
        }
        // Directory iteration has no set order; sorting makes the index the same on every machine.
        std::ranges::sort(files);
    }

    void Close() {
        ClearCache();
        files.clear();
        root.clear();
    }

    const std::string& Root() const { return root; }

    const std::string& Name() const override { return name; }
    const std::vector<std::string>& AllFiles() const override { return files; }

    // Tries the extensions in the order the kind lists them, so the first that exists wins when
    // several files share a stem.
    std::optional<std::string> Find(std::string_view assetName, const AssetKind& kind) const override {
        const std::string stem = std::string(kind.folder).append(kind.folder.empty() ? "" : "/").append(assetName);
        for (const std::string_view extension : kind.extensions) {
            if (std::string file = stem + std::string(extension); Exists(file)) {
                return file;
            }
        }
        return std::nullopt;
    }

    std::string Read(std::string_view file) const override {
        // Opening at the end lets tellg give the size. A stream that failed to open gets size 0
        // and then fails in the seek, so it ends in the same DataError as a failed read.
        std::ifstream stream(PathOf(file), std::ios::binary | std::ios::ate);
        std::string bytes(stream ? static_cast<std::size_t>(stream.tellg()) : 0, '\0');
        if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) {
            throw DataError(Describe(file), "cannot be read");
        }
        return bytes;
    }

    std::string PathOf(std::string_view file) const {
        if (!Exists(file)) {
            throw DataError(Describe(file), "no such file");
        }
        return folder + std::string(file);
    }

private:
    std::string name = "content";
    std::string root;
    std::string folder;  // With a slash at the end.
    std::vector<std::string> files;
};

ShippedContent& Content() {
    static const auto content = std::make_shared<ShippedContent>();
    return *content;
}

}  // namespace

std::string Resources::FindFolder(std::string_view name) {
    std::error_code error;
    // On Linux this link names the running program. For /opt/game/bin/app the candidates are
    // /opt/game/bin/content and then /opt/game/share/games/NAME.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path beside = programFolder / "content";
    const fs::path installed = (programFolder.parent_path() / "share" / "games" / name).lexically_normal();
    for (const fs::path& candidate : {beside, installed}) {
        // With the error code passed in, a candidate that cannot be examined counts as absent
        // instead of throwing.
        if (fs::is_directory(candidate, error)) {
            return candidate.string();
        }
    }
    throw DataError(fmt::format("the game's content is missing: it is neither in {} nor in {}", beside.string(),
                                installed.string()));
}

void Resources::Open(const std::string& folder) {
    Content().Open(folder);
}

const std::string& Resources::Folder() {
    return Content().Root();
}

void Resources::Close() {
    Content().Close();
}

AssetSource& Resources::Source() {
    return Content();
}

std::string Resources::PathOf(std::string_view file) {
    return Content().PathOf(file);
}

}  // namespace engine
