#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives no file can grow beyond a few bytes, and a write beyond them fails as it does on a full disk.
class FullDisk {
public:
    static constexpr rlim_t ROOM = 2;

    FullDisk() : earlierSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &earlier);
        const rlimit tight{.rlim_cur = ROOM, .rlim_max = earlier.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &earlier);
        std::signal(SIGXFSZ, earlierSignal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit earlier{};
    void (*earlierSignal)(int);
};
