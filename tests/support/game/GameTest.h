#pragma once

#include "app/Application.h"
#include "drive/Driver.h"
#include "server/LocalServer.h"
#include "support/EngineTest.h"

// The whole game, headless at 540 by 960, with an empty home and the local server. The scene is built by Launch or
// by the first line that plays, so a test may first write files, set preferences and override the server.
// A restart needs a new process, so it belongs in a journey.
class GameTest : public PlayingTest {
protected:
    GameTest();

    // Builds the scene and runs its first frame.
    void Launch();
    // Runs lines of docs/driving.md. One that does not hold throws, which ends the test as failed.
    void Play(std::string_view lines);
    // The line that plays tests/journeys/steps/NAME.play, which the journeys share.
    static std::string Steps(const std::string& name);
    // From the cabinet into the editor, with the first doll. A window may be open over it.
    void OpenDoll();
    // The node that a TARGET names. Throws when there is none.
    static engine::Ref<engine::Node> Find(const std::string& target);
    static bool IsVisible(const std::string& target);

    engine::Engine& GetEngine() { return application.GetEngine(); }
    server::LocalServer& Server() { return *application.Server(); }

    app::Application application;
    drive::Driver driver{application, errorWatch};
};
