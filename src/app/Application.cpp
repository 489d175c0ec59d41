/*
 * Brings up the engine, the server and the desktop services from the options, and takes them down
 * again. The constructor settles the server's base address, which Launch later hands to the
 * function that builds the scene. When the options name no server, one runs inside the process and
 * keeps its state under the home folder.
 */
#include "app/Application.h"

#include "engine/assets/Resources.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/Log.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "platform/desktop/DesktopServices.h"
#include "server/LocalServer.h"

#include <stdexcept>

namespace app {
namespace {

using engine::Files;

std::string HomeFor(const Options& options) {
    if (!options.home.empty()) return options.home;
    if (auto home = Files::DefaultHome(GAME_FOLDER)) return *home;
    throw std::runtime_error(
        "neither HOME nor XDG_DATA_HOME is set, and the system keeps no home folder for you: "
        "pass --home DIR to say where the game keeps its files");
}

engine::EngineOptions EngineOptionsFor(const Options& options) {
    return {
        .name = std::string(GAME_FOLDER),
        .home = HomeFor(options),
        .window = {.title = std::string(GAME_TITLE),
                   .icon = "ui/appIcon",
                   .size = options.size,
                   .headless = options.scripted},
        .now = options.now,
        .seed = options.seed,
    };
}

// Whole seconds, with the fraction cut off. The local server is handed this function, so its time
// comes from the engine's clock.
std::int64_t UnixTime() {
    return static_cast<std::int64_t>((engine::Clock::UtcNow() - engine::DateTime::UnixEpoch()).TotalSeconds());
}

std::unique_ptr<server::LocalServer> StartLocalServer(const Options& options) {
    return std::make_unique<server::LocalServer>(server::LocalServer::Options{
        .documents = Files::Join(engine::Resources::Folder(), "server"),
        .state = Files::Join(Files::Home(), "server"),
        .clock = UnixTime,
        .requestLog = options.scripted ? Files::Join(Files::Home(), "requests.log") : "",
    });
}

}  // namespace

Application::Application(const Options& options) {
    engine::SetLogVerbose(options.verbose);
    // The engine is given the home folder before StartLocalServer asks Files::Home() for it.
    engine = std::make_unique<engine::Engine>(EngineOptionsFor(options));
    if (options.server.empty()) localServer = StartLocalServer(options);
    serverBaseUrl = localServer ? localServer->BaseUrl() : options.server;
    // The gallery goes into the home only when one was passed, not when HomeFor fell back on the
    // default.
    platform::InstallDesktopServices({.galleryInHome = !options.home.empty(), .unattended = options.scripted});
}

// The scene goes while the services that it calls are still there, and the connections before their server.
Application::~Application() {
    engine::Scene::Reset();
    platform::RemoveDesktopServices();
    // After this body the members go in reverse order of declaration, the local server before the
    // engine.
    engine::Http::Reset();
}

void Application::Launch(const std::function<void(const std::string&)>& assemble) {
    // The flag is set before the building, so a second call does nothing even when the first one
    // threw.
    if (std::exchange(launched, true)) return;
    assemble(serverBaseUrl);
    engine::Template::Load("textEntry").Instantiate();
    // A scene that gives the toasts no place of their own has them over everything.
    if (!engine::Scene::Root().Find("Toast")) engine::Template::Load("toast").Instantiate();
}

}  // namespace app
