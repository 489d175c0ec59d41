#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Assembly.h"
#include "engine/Engine.h"

namespace server {
class LocalServer;
}

namespace app {

// The name of the home folder and of the installed content's folder.
inline constexpr std::string_view GAME_FOLDER = "pimbo-dolls";
// The title of its window and of its messages.
inline constexpr std::string_view GAME_TITLE = "Pimbo Dolls";

struct Options {
    std::string home;    // The player's usual folder when empty.
    std::string server;  // When empty, the local server runs inside the process.
    std::optional<engine::WindowSize> size;
    bool verbose = false;

    // For the driver and the tests: no display, no sound, and what reaches the device or the server goes to logs.
    bool scripted = false;
    std::optional<engine::DateTime> now;
    std::optional<std::uint64_t> seed;
};

// Everything around the game's scene: the home folder and its lock, the engine, the stand-ins for a phone's services
// and the local server. The game, the driver and the tests all run in one.
class Application {
public:
    // Throws std::runtime_error, worded for the player, when the game cannot run here.
    explicit Application(const Options& options);
    ~Application();

    // Builds the scene. Until then the home folder and the server may be prepared. A second call does nothing.
    void Launch(const std::function<void(const std::string& serverBaseUrl)>& assemble = AssembleScene);
    bool IsLaunched() const { return launched; }

    engine::Engine& GetEngine() { return *engine; }
    // Null when the game talks to another server.
    server::LocalServer* Server() { return localServer.get(); }

private:
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<server::LocalServer> localServer;
    std::string serverBaseUrl;
    bool launched = false;
};

}  // namespace app
