#include "server/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace server {
namespace {

constexpr const char* LOCK_FILE = ".lock";

int OpenLockFile(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int descriptor = error ? -1 : open((folder / LOCK_FILE).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        throw std::runtime_error(fmt::format("{}: the server cannot write to this folder: {}", folder.string(),
                                             error ? error.message() : std::strerror(errno)));
    }
    return descriptor;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor(OpenLockFile(folder)) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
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
