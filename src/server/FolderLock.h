#pragma once

#include <filesystem>

namespace server {

// Keeps a folder to one process: while it lives, another lock on the folder is refused, also in this process. The
// system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    // Creates the folder. Throws std::runtime_error, naming the folder and the way out, while another lock holds it
    // or when the folder cannot be written. A file system without locks is no reason to refuse.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

}  // namespace server
