#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "server/LocalServer.h"

namespace {

// Enough for any entry of the password database that names a home folder.
constexpr std::size_t PASSWORD_ENTRY_BYTES = 16384;

// Empty when nothing says where the user's home is.
std::filesystem::path UserHome() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    std::vector<char> buffer(PASSWORD_ENTRY_BYTES);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        *found->pw_dir != '/') {
        return {};
    }
    return found->pw_dir;
}

// As the game has it: a relative XDG_DATA_HOME counts as none. Empty when there is no user's home.
std::filesystem::path DefaultHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::filesystem::path(data) / "pimbo-dolls";
    const auto user = UserHome();
    return user.empty() ? user : user / ".local/share/pimbo-dolls";
}

void ServeUntilInterrupted(const server::LocalServer::Options& options) {
    // Until the server has started, either signal ends the program at once, wherever its start may wait. Its threads
    // leave them to this one, which then waits for them to stop the server.
    const server::LocalServer server(options);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    fmt::print("Serving at {}\n", server.BaseUrl());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    // A write past the file-size limit then fails as on a full disk, which every writer handles, instead of ending
    // the program.
    std::signal(SIGXFSZ, SIG_IGN);
    int port = 0;
    std::string home = DefaultHome();

    CLI::App commandLine("The servers of Pimbo Dolls, on loopback. Pass the printed address to pimbo-dolls --server.",
                         "pimbo-server");
    commandLine.add_option("--port", port, "Port to listen on; a free one by default")
        ->type_name("N")
        ->check(CLI::Range(0, 65535));
    commandLine.add_option("--home", home, "Folder whose server/ keeps the state")
        ->type_name("DIR")
        ->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);
    if (home.empty()) {
        throw std::runtime_error(
            "neither HOME nor XDG_DATA_HOME is set, and the system keeps no home folder for you: "
            "pass --home DIR to say where the server keeps its state");
    }

    const auto state = std::filesystem::path(home) / "server";
    std::filesystem::create_directories(state);
    ServeUntilInterrupted({.state = state, .port = port});
} catch (const std::exception& error) {
    // Unlike fmt::print, fputs does not throw where standard error lies on a full disk.
    std::fputs(("pimbo-server: " + std::string(error.what()) + "\n").c_str(), stderr);
    return EXIT_FAILURE;
}
