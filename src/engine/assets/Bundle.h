#pragma once

#include "engine/assets/AssetSource.h"

#include <cstdint>

struct zip;

namespace engine {

// A zip of named assets, shipped or downloaded. It holds data, never code, and is never unpacked to disk. A file is
// inflated when it is read. Assets loaded from a bundle live on after it is unloaded or destroyed.
class Bundle final : public AssetSource {
    struct Passkey {};

public:
    static constexpr std::size_t MAX_FILES = 20'000;
    static constexpr std::size_t MAX_FILE_BYTES = 64 << 20;
    static constexpr std::size_t MAX_TOTAL_BYTES = 256 << 20;

    // These throw DataError, naming the bundle, if it is missing, damaged or beyond the limits above.
    // A `crc` other than 0 must be the CRC-32 of the bytes.
    static std::shared_ptr<Bundle> FromBytes(std::string bytes, std::string name, std::uint32_t crc = 0);
    static std::shared_ptr<Bundle> FromFile(const std::string& path);
    // bundles/NAME of the shipped content.
    static std::shared_ptr<Bundle> FromResources(std::string_view name);

    Bundle(Passkey, std::string bytes, std::string name);
    ~Bundle() override;

    const std::string& Name() const override { return name; }
    const std::vector<std::string>& AllFiles() const override { return files; }
    std::optional<std::string> Find(std::string_view assetName, const AssetKind& kind) const override;
    std::string Read(std::string_view file) const override;

    // The names of the assets of one kind, as Find takes them, in the order of their files.
    std::vector<std::string> AssetNames(const AssetKind& kind) const;

    // Frees the bundle's memory and leaves it without files.
    void Unload();
    bool IsLoaded() const { return archive != nullptr; }

private:
    struct CloseArchive {
        void operator()(zip* opened) const;
    };
    struct Entry {
        std::uint64_t index = 0;
        std::size_t size = 0;
    };

    void OpenArchive();
    void IndexFiles();

    std::string name;
    std::string bytes;
    std::unique_ptr<zip, CloseArchive> archive;
    std::vector<std::string> files;
    std::map<std::string, Entry, std::less<>> entries;
    std::map<std::string, std::string> filesByTail;  // Every lower-case tail of every path.
};

}  // namespace engine
