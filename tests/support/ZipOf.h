#pragma once

#include <zip.h>

#include <map>
#include <string>

#include "support/Present.h"
#include "support/TempFolder.h"

// The bytes of a bundle that holds these files, by path. They are stored uncompressed, so a test can find them in it.
inline std::string ZipOf(const std::map<std::string, std::string>& files) {
    const TempFolder folder;
    const std::string path = folder / "bundle";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return ContentsOf(path);
}
