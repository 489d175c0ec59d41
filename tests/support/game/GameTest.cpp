/*
 * Plays script text against the whole game, handing parsed lines one at a time to the driver,
 * which launches the game when a line needs it.
 */
#include "support/game/GameTest.h"

#include "drive/Target.h"

GameTest::GameTest() : application({.home = home.Path(), .scripted = true, .now = START, .seed = SEED}) {}

void GameTest::Launch() {
    application.Launch();
    RunFrames();
}

void GameTest::Play(std::string_view lines) {
    // A line that fails throws out of the loop, so those after it are not played.
    for (const drive::Line& line : drive::ParseScript(lines)) driver.Play(line);
}

std::string GameTest::Steps(const std::string& name) {
    return "include \"" PIMBO_SOURCE_FOLDER "/tests/journeys/steps/" + name + ".play\"\n";
}

void GameTest::OpenDoll() {
    Play("until-reachable place0/dollPreview\ntap place0/dollPreview\nuntil DollEditorInterface");
}

engine::Ref<engine::Node> GameTest::Find(const std::string& target) {
    return drive::Target(target).Best();
}

bool GameTest::IsVisible(const std::string& target) {
    return !drive::Target(target).VisibleMatches().empty();
}
