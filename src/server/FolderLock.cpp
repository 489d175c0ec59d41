#include "server/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "server/Files.h"

namespace server {
namespace {

constexpr const char* LOCK_FILE = ".lock";

// Nothing at the lock's name is waited on or followed: a pipe would hold the start for ever, and a link would have
// the server create a file wherever it leads.
int OpenLockFile(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("{}: the server cannot write to this folder: {}", folder.string(), error.message()));
    }
    const std::filesystem::path file = folder / LOCK_FILE;
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    const int openError = errno;
    struct stat status{};
    if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return descriptor;
    if (descriptor >= 0) close(descriptor);
    if (descriptor >= 0 || openError == ELOOP || openError == EISDIR || openError == ENXIO || openError == ENODEV) {
        throw std::runtime_error(
            fmt::format("{}: the server keeps its lock here, but this is no ordinary file; remove it and start again",
                        file.string()));
    }
    throw std::runtime_error(
        fmt::format("{}: the server cannot write to this folder: {}", folder.string(), std::strerror(openError)));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor(OpenLockFile(folder)) {
    // The drafts that a killed holder left are nobody's once the lock is ours.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        RemoveStaleDrafts(folder);
    } else if (errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format(
            "{}: another game or pimbo-server is using this folder for its server; give this one another home with "
            "--home DIR, or have the game play with the running server by passing it --server URL",
            folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace server
