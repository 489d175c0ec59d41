/*
 * Keeps downloaded bundles on disk, in a folder for each address with a file named after the
 * version. Load and Store both pass the bytes through the same full check, so neither returns a
 * bundle with an unreadable file.
 */
#include "engine/assets/BundleCache.h"

#include "engine/data/Files.h"
#include "engine/data/Log.h"
#include "engine/data/Md5.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

std::string FolderFor(std::string_view url) {
    const auto parsed = Url::Parse(url);
    // Text that doesn't parse as an address is hashed whole.
    return Files::Join(Files::PersistentData(), "bundle-cache/" + Md5(parsed ? parsed->Path() : url));
}

std::string PathFor(std::string_view url, std::uint32_t version) {
    return Files::Join(FolderFor(url), std::to_string(version));
}

// A damaged file inside would otherwise stay in the cache until the next version.
std::shared_ptr<Bundle> OpenVerified(std::string bytes, std::string_view url, std::uint32_t crc) {
    auto bundle = Bundle::FromBytes(std::move(bytes), std::string(url), crc);
    for (const std::string& file : bundle->AllFiles()) {
        // The contents are dropped, as the read is only for its checks, which throw on damage.
        bundle->Read(file);
    }
    return bundle;
}

}  // namespace

std::shared_ptr<Bundle> BundleCache::Load(std::string_view url, std::uint32_t version, std::uint32_t crc) {
    const std::string path = PathFor(url, version);
    auto bytes = Files::Read(path);
    if (!bytes) {
        return nullptr;
    }
    try {
        return OpenVerified(std::move(*bytes), url, crc);
    } catch (const DataError& error) {
        LogWarning("Dropping a cached bundle. {}", error.what());
        // With the copy gone, the next Load finds nothing and returns null early.
        Files::Delete(path);
        return nullptr;
    }
}

std::shared_ptr<Bundle> BundleCache::Store(std::string_view url, std::uint32_t version, const std::string& bytes,
                                           std::uint32_t crc) {
    // Checking comes before any change on disk, so bad bytes leave the old copy alone.
    auto bundle = OpenVerified(bytes, url, crc);
    const std::string path = PathFor(url, version);
    // Other versions go only once the new one is written. Version 0 stops here and touches
    // nothing.
    if (version != 0 && Files::Replace(path, bytes, Files::Durability::Disposable)) {
        for (const std::string& other : Files::List(FolderFor(url))) {
            if (other != path) {
                Files::Delete(other);
            }
        }
    }
    return bundle;
}

}  // namespace engine
