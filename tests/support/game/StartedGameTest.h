#pragma once

#include "core/game/GManager.h"
#include "engine/data/Files.h"
#include "engine/data/Preferences.h"
#include "support/game/GameTest.h"

// The whole game for a player who has answered the age question before, so that start-up needs no taps.
class StartedGameTest : public GameTest {
protected:
    StartedGameTest() { engine::Preferences::SetInt("yes_age", -1); }

    // Launches the game if need be, and runs it to the end of start-up.
    void Start() {
        Play("until-gone LoadingScreen");
        ASSERT_TRUE(core::Game().IsStarted());
    }

    // The path of a file in the persistent data folder.
    static std::string InData(std::string_view name) {
        return engine::Files::Join(engine::Files::PersistentData(), name);
    }
};
