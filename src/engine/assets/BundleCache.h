#pragma once

#include "engine/assets/Bundle.h"

namespace engine {

// Downloaded bundles on disk, one version of each, under the persistent data folder. A bundle is known by the path of
// its address, so the copy holds when the server's host or port changes. Ask Load before downloading, and pass what
// was downloaded through Store. Version 0 means "unversioned" and is never kept, since nothing could replace it.
class BundleCache {
public:
    // Null unless this very version is there and sound; a damaged copy is deleted.
    static std::shared_ptr<Bundle> Load(std::string_view url, std::uint32_t version, std::uint32_t crc = 0);

    // Opens the bytes and keeps them in place of any other version. Throws DataError, and keeps what it had, if they
    // are no sound bundle. A failure to write is only logged.
    static std::shared_ptr<Bundle> Store(std::string_view url, std::uint32_t version, const std::string& bytes,
                                         std::uint32_t crc = 0);
};

}  // namespace engine
