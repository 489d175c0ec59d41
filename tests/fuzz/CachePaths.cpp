/*
 * Turns an address into a file name and a cache path, and checks that the path stays inside the
 * game's folder, names one plain file and misses the game's own files.
 */
#include <filesystem>

#include "core/web/URLManager.h"
#include "engine/data/Files.h"
#include "engine/net/Url.h"
#include "fuzz/Fuzz.h"

namespace fuzz {

using core::URLManager;
using engine::Contains;

// An address from a server's document, which names the file that its download is kept in.
void CachePaths(std::string_view input) {
    Expect(!Contains(URLManager::GetFileNameFromUrl(input), "/"), "a file name holds no slash");
    Expect(engine::Url::Unescape(engine::Url::Escape(input)) == input, "escaping loses nothing");

    const std::string path = URLManager::GetCacheLocationFromUrl(std::string(input));
    // An empty path means that the address gets no cache file, so there is nothing to check.
    if (path.empty()) return;
    const std::string folder = engine::Files::PersistentData() + "/";
    Expect(path.starts_with(folder) && path.size() > folder.size(), "a cache file lies in the game's folder");
    // The prefix check alone would accept "folder/../x"; normalising resolves such parts, so that
    // path would differ from its normal form.
    Expect(std::filesystem::path(path).lexically_normal() == path, "a cache path leads straight to its file");
    // System calls end a name at the first zero byte, so they would open another file than the one
    // checked above.
    Expect(path.find('\0') == std::string::npos, "the system reads the whole of a cache path");
    for (const char* own : {"save.json", "diary_save.json", "previews/", "bundle-cache/"}) {
        Expect(!path.starts_with(folder + own), "a download never replaces one of the game's own files");
    }
}

}  // namespace fuzz
