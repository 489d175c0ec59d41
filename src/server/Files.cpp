/*
 * Finds and reads the files that are served, and reads and replaces those that hold state. Request
 * paths are resolved in full before they are compared with the folder. A replacement is written to
 * a draft beside the file, synced and then renamed over it. RemoveStaleDrafts later recognises
 * leftover drafts by their names alone, so the functions that make and test those names have to
 * agree.
 */
#include "server/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <stdexcept>

#include "server/Dates.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// A draft's name is drawn from 36^6 and taken only if nothing has it.
constexpr int DRAFT_NAME_LETTERS = 6;
// With about 2.18 billion names a clash is rare, so a few draws are enough before giving up.
constexpr int DRAFT_NAME_DRAWS = 16;
constexpr std::size_t READ_BYTES = 1 << 16;

// Closes on every way out.
class Descriptor {
public:
    // Takes ownership of the number. A negative one, from a failed open, is kept and never closed.
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return number; }

private:
    int number;
};

// Reads errno, so it must be called before anything that could change it.
std::runtime_error Refusal(const std::string& what, const fs::path& file) {
    return std::runtime_error(fmt::format("{}: {}: {}", file.string(), what, std::strerror(errno)));
}

// NAME.XXXXXX.new.
fs::path DraftNameOf(const fs::path& file) {
    static constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mutex guard;
    static std::minstd_rand draw(std::random_device{}());
    std::string name = file.string() + '.';
    // The generator is shared by all threads, and drawing changes its state.
    const std::scoped_lock lock(guard);
    for (int letter = 0; letter < DRAFT_NAME_LETTERS; ++letter) name += LETTERS[draw() % LETTERS.size()];
    return name + ".new";
}

bool IsDraftName(std::string_view name) {
    constexpr std::string_view SUFFIX = ".new";
    constexpr std::size_t MARKED = 1 + DRAFT_NAME_LETTERS + SUFFIX.size();
    // The mark takes 1 + 6 + 4 = 11 characters. In "a.json.k3x9q0.new", of 17, the dot is at index
    // 6 and the letters run from 7 to 12. A name that is nothing but the mark is refused.
    if (name.size() <= MARKED || !name.ends_with(SUFFIX) || name[name.size() - MARKED] != '.') return false;
    return std::ranges::all_of(name.substr(name.size() - MARKED + 1, DRAFT_NAME_LETTERS), [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9');
    });
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        // A write may take only part of the bytes, and the loop goes on with the rest. An
        // interrupted one gives -1, which counts as 0, so the same bytes are tried again.
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return true;
}

std::string ContentTypeOf(const fs::path& file) {
    const auto extension = file.extension();
    if (extension == ".json") return "application/json; charset=utf-8";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg") return "image/jpeg";
    if (extension == ".html") return "text/html; charset=utf-8";
    if (extension == ".css") return "text/css; charset=utf-8";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

std::string LastModified(const fs::path& file) {
    const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(file));
    const auto seconds = std::chrono::floor<std::chrono::seconds>(written).time_since_epoch().count();
    return FormatUtc(seconds, "%a, %d %b %Y %H:%M:%S GMT");
}

}  // namespace

std::optional<fs::path> FindFile(const fs::path& folder, const std::string& requestPath) {
    // The system ends a path at a null character and would look up a shorter one than was asked
    // for.
    if (requestPath.find('\0') != std::string::npos) return std::nullopt;

    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    // The leading slash has to go, because joining an absolute path would replace the root.
    // Resolving also follows links and "..", and fails when nothing is there.
    const fs::path file = fs::canonical(root / fs::path(requestPath).relative_path(), error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;

    // Compared part by part, not as text, so "/srv/docs2" is not inside "/srv/docs".
    const bool inside = std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first == root.end();
    return inside ? std::optional(file) : std::nullopt;
}

Response FileResponse(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    // A file that has shrunk since its size was taken ends the read early, and throws too.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("Cannot read " + file.filename().string());
    }
    return {.body = std::move(bytes),
            .contentType = ContentTypeOf(file),
            .headers = {{"Last-Modified", LastModified(file)}}};
}

std::optional<std::string> ReadStoredFile(const fs::path& file) {
    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status{};
    // These errors mean a socket or a device that cannot be opened, which counts as no file. A
    // missing file goes on to the next line and throws.
    if (descriptor.Number() < 0 && (errno == ENXIO || errno == ENODEV)) return std::nullopt;
    if (descriptor.Number() < 0 || fstat(descriptor.Number(), &status) != 0) throw Refusal("cannot be read", file);
    // Asked of the open descriptor, not of the path, so the answer holds for what is read below.
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes;
    std::array<char, READ_BYTES> buffer{};
    while (true) {
        const ssize_t count = read(descriptor.Number(), buffer.data(), buffer.size());
        if (count == 0) return bytes;
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            throw Refusal("cannot be read", file);
        }
    }
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    fs::path draft;
    int number = -1;
    for (int draw = 0; draw < DRAFT_NAME_DRAWS && number < 0; ++draw) {
        draft = DraftNameOf(file);
        number = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name already taken is worth another draw; other errors end the loop.
        if (number < 0 && errno != EEXIST) break;
    }
    if (number < 0) throw Refusal("cannot be written", file);
    // Synced before the rename, so that a power cut leaves the old file or the new one, whole.
    const bool written = WriteAll(number, bytes) && fsync(number) == 0;
    // Closed even when writing failed, and its own result counts, since an error can show up as
    // late as this.
    const bool closed = close(number) == 0;
    if (!written || !closed || rename(draft.c_str(), file.c_str()) != 0) {
        // Built before unlink, which could change errno.
        const std::runtime_error refusal = Refusal("cannot be written", file);
        unlink(draft.c_str());
        throw refusal;
    }
}

void RemoveStaleDrafts(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // Kept apart from the walk's own error, so that trouble with one entry does not end the
        // loop.
        std::error_code kind;
        // The first test follows links, so a link to a plain file has to be ruled out by the
        // second.
        if (entry->is_regular_file(kind) && !entry->is_symlink(kind) &&
            IsDraftName(entry->path().filename().string())) {
            fs::remove(entry->path(), kind);
        }
    }
}

}  // namespace server
