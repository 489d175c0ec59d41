/*
 * Opens a zip held in memory, indexes its files and inflates one at a time on request. The
 * constructor opens the archive and then builds the index, throwing if either fails, so a bundle
 * that exists has been indexed in full. Find turns a loose name into an exact path through the
 * table of tails, and Read takes only such a path. The archive reads straight from the bytes held
 * here, so these must outlive it.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/Resources.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"

#include <zip.h>
#include <zlib.h>

namespace engine {
namespace {

constexpr std::size_t MAX_PATH_BYTES = 255;

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace

// A `crc` of 0 skips the check.
std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes, std::string name, std::uint32_t crc) {
    if (crc != 0 && Crc32(bytes) != crc) {
        throw DataError(name, "the checksum does not match");
    }
    return std::make_shared<Bundle>(Passkey(), std::move(bytes), std::move(name));
}

std::shared_ptr<Bundle> Bundle::FromFile(const std::string& path) {
    auto bytes = Files::Read(path);
    if (!bytes) {
        throw DataError(path, "cannot be read");
    }
    return FromBytes(std::move(*bytes), path);
}

std::shared_ptr<Bundle> Bundle::FromResources(std::string_view name) {
    return FromBytes(Resources::Read(Files::Join("bundles", name)), std::string(name));
}

Bundle::Bundle(Passkey /*passkey*/, std::string bytes, std::string name)
    : name(std::move(name)), bytes(std::move(bytes)) {
    OpenArchive();
    IndexFiles();
}

Bundle::~Bundle() = default;

void Bundle::CloseArchive::operator()(zip* opened) const {
    // Discarding closes the archive without writing anything back, and frees its source too.
    zip_discard(opened);
}

void Bundle::OpenArchive() {
    // The library would take no bytes for an empty archive.
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (source != nullptr) {
        archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    }
    // An opened archive owns its source. After a failure the source is still ours to free, and
    // freeing null does nothing.
    if (!archive) {
        zip_source_free(source);
        throw DataError(name, "not a bundle, or damaged");
    }
}

void Bundle::IndexFiles() {
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive.get(), 0));
    if (count > MAX_FILES) {
        throw DataError(name, "too many files");
    }
    std::size_t total = 0;
    for (std::uint64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        if (zip_stat_index(archive.get(), index, 0, &status) != 0) {
            throw DataError(name, zip_strerror(archive.get()));
        }
        const std::string file = status.name;
        total += status.size;
        // These are the sizes that the archive declares, checked before anything is inflated. Read
        // later holds each file to its declared size.
        if (status.size > MAX_FILE_BYTES || total > MAX_TOTAL_BYTES || file.size() > MAX_PATH_BYTES) {
            throw DataError(name, "too large");
        }
        // A name that ends in a slash is a folder's entry and holds no data.
        if (!file.ends_with('/')) {
            // If a path occurs twice, the first entry is kept.
            entries.emplace(file, Entry{index, status.size});
        }
    }
    // Whole paths go in first, so that no tail hides one.
    for (const auto& [file, entry] : entries) {
        // The map hands out its paths in order, which leaves `files` sorted as AllFiles promises.
        files.push_back(file);
        filesByTail.emplace(ToLower(file), file);
    }
    // "art/ui/close.png" adds "ui/close.png" and "close.png". Where two files share a tail, the
    // first in order keeps it, as emplace never replaces.
    for (const std::string& file : files) {
        for (auto slash = file.find('/'); slash != std::string::npos; slash = file.find('/', slash + 1)) {
            filesByTail.emplace(ToLower(file.substr(slash + 1)), file);
        }
    }
}

// Tries the kind's own folder first, then the bare name. For the picture "close" that means
// "art/close.png", "art/close.jpg", "close.png" and "close.jpg". Only the stem is lower-cased
// here, so the kind's extensions must be in lower case already. Unused extension slots are empty
// and are passed over.
std::optional<std::string> Bundle::Find(std::string_view assetName, const AssetKind& kind) const {
    for (const std::string& stem : {Files::Join(kind.folder, assetName), std::string(assetName)}) {
        for (const std::string_view extension : kind.extensions) {
            const auto found = filesByTail.find(ToLower(stem).append(extension));
            if (!extension.empty() && found != filesByTail.end()) {
                return found->second;
            }
        }
    }
    return std::nullopt;
}

std::string Bundle::Read(std::string_view file) const {
    // The path must match exactly, case included, unlike a name given to Find.
    const auto found = entries.find(file);
    if (found == entries.end()) {
        throw DataError(Describe(file), IsLoaded() ? "no such file" : "the bundle is unloaded");
    }
    const Entry& entry = found->second;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> stream(zip_fopen_index(archive.get(), entry.index, 0),
                                                                   zip_fclose);
    std::string contents(entry.size, '\0');
    // Reading on to the end makes the library test the checksum, and shows up a file that lied about its size.
    char beyond = 0;
    // The second read must give 0. A 1 means that the file is longer than declared, and a negative
    // result that its checksum failed.
    if (!stream || zip_fread(stream.get(), contents.data(), contents.size()) != std::ssize(contents) ||
        zip_fread(stream.get(), &beyond, 1) != 0) {
        throw DataError(Describe(file), "damaged");
    }
    return contents;
}

std::vector<std::string> Bundle::AssetNames(const AssetKind& kind) const {
    const std::string folder = std::string(kind.folder) + "/";
    std::vector<std::string> names;
    for (std::string_view file : files) {
        // "art/ui/close.png" becomes "ui/close". A picture outside the folder keeps its whole
        // path, which Find accepts as well.
        file.remove_prefix(file.starts_with(folder) ? folder.size() : 0);
        for (const std::string_view extension : kind.extensions) {
            if (!extension.empty() && ToLower(file).ends_with(extension)) {
                names.emplace_back(file.substr(0, file.size() - extension.size()));
            }
        }
    }
    return names;
}

// The archive goes before the bytes it reads from. Swapping with an empty string gives the memory
// back, where clear() may keep it. The name stays, so that Read can still say which bundle is
// unloaded.
void Bundle::Unload() {
    ClearCache();
    filesByTail.clear();
    entries.clear();
    files.clear();
    archive.reset();
    std::string().swap(bytes);
}

}  // namespace engine
