/*
 * Reads, writes and lists files, and holds the one home folder that is open, together with its
 * lock. Replace and Create first write a whole draft beside the target and then rename or link it
 * into place, so that a reader does not meet half a file there. Reads go through
 * Descriptor::ReadAll, which tells why there are no bytes; Read drops that reason, while
 * ReadStored turns it into exceptions. The home and its lock are shared by the whole process: Open
 * must succeed before Home or PersistentData is asked, and Close gives both up.
 */
#include "engine/data/Files.h"

#include "engine/data/Clock.h"
#include "engine/data/Log.h"
#include "engine/data/Strings.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <random>

namespace engine {
namespace {

namespace fs = std::filesystem;

// What a read gave: the bytes, or why there are none.
struct Reading {
    // ReadStored answers these differently: Missing gives nothing, NotAFile and TooLarge a
    // DataError, Refused a ReadError.
    enum class Outcome { Read, Missing, NotAFile, TooLarge, Refused };

    Outcome outcome = Outcome::Read;
    std::string bytes;
    int error = 0;  // Why the system refused.
};

// Owns one system descriptor and closes it at the end of its life; a copy would close the same
// number twice. Opening may fail, so the owner asks IsOpen() and finds the reason in OpenError(),
// which later calls do not change as they do errno. O_CLOEXEC keeps the number, and with it the
// home's lock, from programs that the game starts.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags)
        : number(open(path.c_str(), flags | O_CLOEXEC, 0666)), openError(IsOpen() ? 0 : errno) {}
    ~Descriptor() {
        // close() may set errno, and a caller may still want the error from before.
        const int earlierError = errno;
        if (IsOpen()) {
            close(number);
        }
        errno = earlierError;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }
    int OpenError() const { return openError; }
    bool Sync() const { return fsync(number) == 0; }
    // Returns at once instead of waiting. If another holder has the lock, errno is EWOULDBLOCK, by
    // which Open tells this from a file system without locks. The lock goes when the descriptor is
    // closed.
    bool TryLock() const { return flock(number, LOCK_EX | LOCK_NB) == 0; }

    // The system may take fewer bytes than offered: if 4 of 10 are written, the next round offers
    // the other 6. An interrupted call counts as 0 bytes and is repeated. With no bytes to write,
    // the answer is whether the file is open.
    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(number, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        }
        return IsOpen();
    }

    // Neither a link, which O_NOFOLLOW refuses, nor a pipe, a device or a folder: a plain file, open or not.
    bool IsNoFile() const {
        if (!IsOpen()) {
            return openError == ELOOP || openError == EISDIR || openError == ENXIO || openError == ENODEV;
        }
        struct stat status{};
        return fstat(number, &status) == 0 && !S_ISREG(status.st_mode);
    }

    // Size and kind are asked of the open descriptor, not of the path, so they belong to the very
    // file that is read, even if the path is given to another meanwhile. A file of exactly `limit`
    // bytes is still read.
    Reading ReadAll(std::size_t limit) const {
        using enum Reading::Outcome;
        if (!IsOpen()) {
            return {.outcome = OutcomeOfOpening(), .error = openError};
        }
        struct stat status{};
        if (fstat(number, &status) != 0) {
            return {.outcome = Refused, .error = errno};
        }
        // A folder opens for reading without an error, so it is turned away here, as a pipe is.
        if (!S_ISREG(status.st_mode)) {
            return {.outcome = NotAFile};
        }
        if (static_cast<std::uintmax_t>(status.st_size) > limit) {
            return {.outcome = TooLarge};
        }
        std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
        for (std::size_t filled = 0; filled < bytes.size();) {
            const ssize_t count = read(number, bytes.data() + filled, bytes.size() - filled);
            if (count > 0) {
                filled += static_cast<std::size_t>(count);
            } else if (count == 0) {
                // The file has shrunk since its size was asked. If 60 of 100 bytes came before the
                // end, the text is cut to 60, which also ends the loop.
                bytes.resize(filled);
            } else if (errno != EINTR) {
                return {.outcome = Refused, .error = errno};
            }
        }
        return {.bytes = std::move(bytes)};
    }

private:
    // A link may lead nowhere or in a circle; a socket, or a device without its driver, cannot be opened at all.
    Reading::Outcome OutcomeOfOpening() const {
        // ELOOP means a circle of links here, as reads are opened without O_NOFOLLOW; for
        // IsNoFile(), after an opening with that flag, it also means a plain link.
        switch (openError) {
            case ENOENT:
            case ENOTDIR:
            case ELOOP:
                return Reading::Outcome::Missing;
            case ENXIO:
            case ENODEV:
                return Reading::Outcome::NotAFile;
            default:
                return Reading::Outcome::Refused;
        }
    }

    // Must stay before openError, whose initialiser calls IsOpen() and so needs this number
    // already set.
    int number;
    int openError;
};

// Enough for any entry of the password database that names a home folder.
constexpr std::size_t PASSWORD_ENTRY_BYTES = 16384;
// A draft's name is drawn from 36^6 and taken only if nothing has it.
constexpr int DRAFT_NAME_LETTERS = 6;
// Bounds the search in WriteDraft, which draws again only while the name is taken.
constexpr int DRAFT_NAME_DRAWS = 16;

// Empty while no home is open, which Home() relies on.
std::string homeFolder;
std::optional<Descriptor> homeLock;

// Reads errno, so it must be called before any other system call can change it.
std::string LastError() {
    return std::generic_category().message(errno);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Compares sizes first, so a file of another length is not read at all. For a missing file
// file_size gives the largest number there is, which matches no real length.
bool AlreadyHolds(const std::string& path, std::string_view bytes) {
    std::error_code error;
    return fs::file_size(path, error) == bytes.size() && Files::Read(path) == bytes;
}

// A pipe or a device is never waited on.
Reading ReadFile(const std::string& path, std::size_t limit) {
    return Descriptor(path, O_RDONLY | O_NONBLOCK).ReadAll(limit);
}

// NAME.XXXXXX.new. The game's own random numbers are not drawn: they follow a seed.
std::string DraftNameOf(const std::string& path) {
    static constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mutex guard;
    static std::minstd_rand draw(std::random_device{}());
    std::string name = path + '.';
    const std::scoped_lock lock(guard);
    for (int letter = 0; letter < DRAFT_NAME_LETTERS; ++letter) {
        name += LETTERS[draw() % LETTERS.size()];
    }
    return name + ".new";
}

// The mark is 1 + 6 + 4 = 11 characters long. In "save.json.a1b2c3.new", 20 characters, the dot is
// sought at 9 and the letters from 10 to 15. A name that is nothing but the mark does not count,
// since a draft has the target's name before it.
bool IsDraftName(std::string_view name) {
    constexpr std::string_view SUFFIX = ".new";
    constexpr std::size_t MARKED = 1 + DRAFT_NAME_LETTERS + SUFFIX.size();
    if (name.size() <= MARKED || !name.ends_with(SUFFIX) || name[name.size() - MARKED] != '.') {
        return false;
    }
    const std::string_view letters = name.substr(name.size() - MARKED + 1, DRAFT_NAME_LETTERS);
    return std::ranges::all_of(
        letters, [](char letter) { return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9'); });
}

// Drafts that a write killed with the game left behind: under the home's lock nothing else writes one here. Only a
// plain file of the draft's shape goes; no link is followed, into a folder or out of it.
void RemoveStaleDrafts(const std::string& folder, bool belowToo) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // Must be said again for each entry before the step to the next, or the iterator would
        // enter that folder.
        if (!belowToo) {
            entry.disable_recursion_pending();
        }
        // A separate error code, because the loop ends on `error`: one entry that cannot be
        // examined or removed must not stop the sweep.
        std::error_code kind;
        if (entry->is_regular_file(kind) && !entry->is_symlink(kind) &&
            IsDraftName(entry->path().filename().string())) {
            fs::remove(entry->path(), kind);
        }
    }
}

// Writes the bytes beside the file, under a name that nothing had: O_EXCL follows no link that stands there and
// writes over nothing, and a draft that a killed write left behind is in no one's way. Gives the draft's path, or
// nothing and no draft.
std::optional<std::string> WriteDraft(const std::string& path, std::string_view bytes, Files::Durability durability) {
    std::string draft;
    std::optional<Descriptor> file;
    // The first round has no file yet. After that only EEXIST leads to another draw; any other
    // error would meet the next name as well.
    for (int draw = 0; draw < DRAFT_NAME_DRAWS && (!file || file->OpenError() == EEXIST); ++draw) {
        draft = DraftNameOf(path);
        file.emplace(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    }
    // The bytes are synced before the caller gives the draft its final name. Otherwise a power cut
    // could leave that name on the disk without its contents.
    if (file->IsOpen() && file->Write(bytes) && (durability == Files::Durability::Disposable || file->Sync())) {
        return draft;
    }
    // The reason is fetched before unlink(), which may set errno anew.
    LogError("Cannot write {}: {}", path, LastError());
    if (file->IsOpen()) {
        unlink(draft.c_str());
    }
    return std::nullopt;
}

// For a file system without links, such as a memory card's: O_EXCL refuses any name that is taken, a dangling
// link's too, and follows no link.
Files::Creation CreateInPlace(const std::string& path, const std::string& folder, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file.IsOpen() && errno == EEXIST) {
        return Files::Creation::NameTaken;
    }
    // Here the bytes go straight under the final name, so a reader may see part of them. After a
    // failure the file is removed, which frees the name for another try.
    if (!file.IsOpen() || !file.Write(bytes) || !file.Sync()) {
        LogError("Cannot write {}: {}", path, LastError());
        if (file.IsOpen()) {
            unlink(path.c_str());
        }
        return Files::Creation::Failed;
    }
    // The new name is an entry of the folder, so the folder needs a sync of its own. A failure is
    // passed over, since the file itself is already written.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
    return Files::Creation::Created;
}

}  // namespace

std::optional<std::string> Files::UserHome() {
    if (std::string home = Environment("HOME"); !home.empty()) {
        return home;
    }
    // A service or a container may start the game with no environment to speak of.
    std::vector<char> buffer(PASSWORD_ENTRY_BYTES);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 and a null `found`, not an error, so both are checked. The
    // entry's texts lie in `buffer`; the returned string is a copy that outlives it.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || *found->pw_dir != '/') {
        return std::nullopt;
    }
    return found->pw_dir;
}

// A relative XDG_DATA_HOME is passed over. With HOME as /home/sam and the name "demo", the result
// is /home/sam/.local/share/demo.
std::optional<std::string> Files::DefaultHome(std::string_view name) {
    const std::string dataHome = Environment("XDG_DATA_HOME");
    if (dataHome.starts_with('/')) {
        return Join(dataHome, name);
    }
    const std::optional<std::string> userHome = UserHome();
    return userHome ? std::optional(Join(Join(*userHome, ".local/share"), name)) : std::nullopt;
}

void Files::Open(const std::string& home) {
    // The old lock must go first: a second descriptor on the same lock file would be refused even
    // within one process.
    Close();
    // Closes before it throws, so that a failed Open leaves no home behind.
    const auto refuse = [&](const std::string& reason) {
        Close();
        throw DataError(home, reason);
    };
    std::error_code error;
    // The added slash lets parent_path() drop an empty last part instead of the folder's own name:
    // "/srv/x/../demo" becomes "/srv/demo/" and then "/srv/demo". PersistentData() below needs
    // this value, so it is set before the folders are made.
    homeFolder = (fs::absolute(home, error) / "").lexically_normal().parent_path().string();
    if (!error) {
        fs::create_directories(PersistentData(), error);
    }
    if (error) {
        refuse("the game cannot create its folder here: " + error.message());
    }
    // Nothing at the lock's name is waited on or followed.
    const std::string lock = Join(homeFolder, ".lock");
    homeLock.emplace(lock, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    if (homeLock->IsNoFile()) {
        Close();
        throw DataError(lock, "the game keeps its lock here, but this is no ordinary file; remove it and start again");
    }
    // A lock file from an earlier start may open although its folder no longer takes new files, so
    // both folders are asked as well.
    if (!homeLock->IsOpen() || access(homeFolder.c_str(), W_OK) != 0 || access(PersistentData().c_str(), W_OK) != 0) {
        refuse("the game cannot write to this folder: " + LastError());
    }
    // A file system without locks is no reason not to play.
    if (homeLock->TryLock()) {
        RemoveStaleDrafts(homeFolder, false);
        RemoveStaleDrafts(PersistentData(), true);
    } else if (errno == EWOULDBLOCK) {
        refuse("the game is already running with this folder");
    }
}

void Files::Close() {
    homeLock.reset();
    homeFolder.clear();
}

const std::string& Files::Home() {
    if (homeFolder.empty()) {
        throw std::logic_error("No home folder is open");
    }
    return homeFolder;
}

std::string Files::PersistentData() {
    return Join(Home(), "game");
}

std::optional<std::string> Files::Read(const std::string& path, std::size_t limit) {
    Reading reading = ReadFile(path, limit);
    return reading.outcome == Reading::Outcome::Read ? std::optional(std::move(reading.bytes)) : std::nullopt;
}

// Nothing means that no file is there, and a caller may start afresh. A file that is there but
// cannot be used throws instead, so the two are not confused.
std::optional<std::string> Files::ReadStored(const std::string& path, std::size_t limit) {
    Reading reading = ReadFile(path, limit);
    switch (reading.outcome) {
        case Reading::Outcome::Read:
            return std::move(reading.bytes);
        case Reading::Outcome::Missing:
            return std::nullopt;
        case Reading::Outcome::NotAFile:
            throw DataError(path, "is no file");
        case Reading::Outcome::TooLarge:
            throw DataError(path, fmt::format("holds more than {} bytes", limit));
        case Reading::Outcome::Refused:
            break;
    }
    throw ReadError(path, "the game cannot read this file: " + std::generic_category().message(reading.error));
}

// A file that already holds the bytes is left alone, along with its write time. Otherwise the
// rename swaps the draft in at one stroke: until then the old contents stand, and every failure
// before it leaves them as they were. If the path is a link, the link itself is replaced, not the
// file it leads to.
bool Files::Replace(const std::string& path, std::string_view bytes, Durability durability) {
    if (AlreadyHolds(path, bytes)) {
        return true;
    }
    // A bare name such as "a.txt" has no folder part, so the current folder is named outright.
    const std::string folder = Contains(path, "/") ? FolderOf(path) : ".";
    if (!CreateFolder(folder)) {
        return false;
    }
    const std::optional<std::string> draft = WriteDraft(path, bytes, durability);
    if (!draft) {
        return false;
    }
    if (rename(draft->c_str(), path.c_str()) != 0) {
        LogError("Cannot write {}: {}", path, LastError());
        unlink(draft->c_str());
        return false;
    }
    if (durability == Durability::Synced) {
        Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
    }
    return true;
}

Files::Creation Files::Create(const std::string& path, std::string_view bytes) {
    const std::string folder = Contains(path, "/") ? FolderOf(path) : ".";
    if (!CreateFolder(folder)) {
        return Creation::Failed;
    }
    // This spares the draft when the name is plainly taken. It does not settle the matter, since
    // another may take the name meanwhile; link() does.
    if (Occupied(path)) {
        return Creation::NameTaken;
    }
    // Written beside and linked in, the file is whole or absent after a power cut; a link refuses a taken name.
    const std::optional<std::string> draft = WriteDraft(path, bytes, Durability::Synced);
    if (!draft) {
        return Creation::Failed;
    }
    const bool linked = link(draft->c_str(), path.c_str()) == 0;
    // Kept because unlink() may change errno. The draft's name goes in either case: once linked,
    // the file lives on under its real name.
    const int linkError = errno;
    unlink(draft->c_str());
    if (linked) {
        Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
        return Creation::Created;
    }
    if (linkError == EEXIST) {
        return Creation::NameTaken;
    }
    // Any other refusal is taken to mean that links do not work here, and the file is tried
    // directly.
    return CreateInPlace(path, folder, bytes);
}

bool Files::Append(const std::string& path, std::string_view bytes) {
    // O_APPEND puts each write at the end the file has at that moment. Nothing is synced, and a
    // write that fails midway leaves its first bytes in the file.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    if (file.IsNoFile()) {
        LogError("Cannot write {}: this is no ordinary file", path);
        return false;
    }
    if (!file.IsOpen() || !file.Write(bytes)) {
        LogError("Cannot write {}: {}", path, LastError());
        return false;
    }
    return true;
}

std::optional<std::string> Files::MoveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // rename() would write over an earlier damaged file, so a free name is sought:
    // "a.json.damaged", then "a.json.damaged-2", then "a.json.damaged-3".
    for (int number = 2; access(aside.c_str(), F_OK) == 0; ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    if (rename(path.c_str(), aside.c_str()) != 0) {
        LogError("Cannot move {} aside: {}", path, LastError());
        return std::nullopt;
    }
    return aside;
}

bool Files::Delete(const std::string& path) {
    // A file that is already gone counts as deleted.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        LogError("Cannot delete {}: {}", path, LastError());
        return false;
    }
    return true;
}

bool Files::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The error decides, not the result of create_directories, which is also false when the folder
    // was there before.
    if (error) {
        LogError("Cannot create the folder {}: {}", path, error.message());
    }
    return !error;
}

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Looks at the name itself and follows no link, so a link that leads nowhere is occupied here
// though Exists() denies it. A folder does not count.
bool Files::Occupied(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    return fs::exists(status) && !fs::is_directory(status);
}

bool Files::FolderExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// Does not enter subfolders. A folder that is missing or cannot be opened gives an empty list. The
// system promises no order of entries, hence the sorting.
std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            paths.push_back(entry->path().string());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

std::optional<DateTime> Files::WriteTime(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    // st_mtime counts whole seconds of UTC since 1970, so parts of a second are lost.
    return Clock::ToLocal(DateTime::UnixEpoch().AddSeconds(static_cast<double>(status.st_mtime)));
}

// Leading slashes of the name are dropped, so it stays below the folder: "/srv/demo" and "/a.txt"
// give "/srv/demo/a.txt", where std::filesystem's own operator would give "/a.txt". If either part
// is empty, no slash is added.
std::string Files::Join(std::string_view folder, std::string_view name) {
    name.remove_prefix(std::min(name.find_first_not_of('/'), name.size()));
    const bool needsSlash = !folder.empty() && !name.empty() && !folder.ends_with('/');
    return std::string(folder).append(needsSlash ? "/" : "").append(name);
}

std::string Files::FolderOf(std::string_view path) {
    return fs::path(path).parent_path().string();
}

std::string Files::NameOf(std::string_view path) {
    return fs::path(path).filename().string();
}

// Drops only the last extension: "a/b.tar.gz" gives "b.tar", and ".lock" stays whole.
std::string Files::StemOf(std::string_view path) {
    return fs::path(path).stem().string();
}

}  // namespace engine
