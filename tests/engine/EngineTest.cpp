/*
 * Runs a headless engine frame by frame and checks what a game's components notice of it. Hooks,
 * routines and a download callback append words to one trace, so a single string comparison fixes
 * the order of steps within a frame. The focus and quit hooks write to the preferences instead,
 * and their effect is read back from disk. The remaining tests build an Engine of their own, to
 * see how a failing routine ends a start and how a wide window maps to the screen.
 */
#include "support/EngineTest.h"

#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/Preferences.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/net/Http.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

class Witness final : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEvent& /*event*/) override { trace += "input "; }
    // The word is taken by value because the coroutine's frame keeps its own copy across the wait;
    // a reference could dangle by the time the routine resumes.
    Routine Note(Wait wait, std::string word) {
        co_await wait;
        trace += word;
    }

    std::string trace;

private:
    void OnStart() override { trace += "start "; }
    void OnUpdate() override { trace += "update "; }
    void OnLayout() override { trace += "layout "; }
    void OnFocus(bool focused) override { Preferences::SetString("last", focused ? "gained" : "lost"); }
    void OnQuit() override { Preferences::SetString("last", "quit"); }
};

TEST_F(EngineTest, AFrameRunsItsStepsInOrderAndMovesTheClock) {
    const auto witness = Build(R"({"Canvas": {}})")->Add<Witness>();
    // Started before the "routine " one yet expected last: the kind of wait decides the place in
    // the frame, not the order of starting.
    witness->StartRoutine(witness->Note(EndOfFrame(), "end"));
    witness->StartRoutine(witness->Note(NextFrame(), "routine "));
    // The address cannot be fetched, but the callback still runs, in the frame's download step.
    Http::Send(&*witness, {.url = "nonsense"}, [&](const auto&) { witness->trace += "download "; });
    Press({10, 10});
    EXPECT_EQ(witness->trace, "input download start update routine layout end");

    // The trace shows that one frame has run by now, so 599 more make 600, which is 10 seconds at
    // 60 frames a second.
    RunFrames(599);
    EXPECT_NEAR((Clock::Now() - START).TotalSeconds(), 10, 0.001);
}

TEST_F(EngineTest, WhatTheFocusAndQuitHooksStoreReachesTheDisk) {
    Node::Create("node")->Add<Witness>();
    GetEngine().SetFocused(false);
    // Neither the hook nor the test saves the preferences, so the word gets here through the
    // engine's own save after the hook.
    EXPECT_THAT(Files::Read(home / "preferences.json").value_or(""), testing::HasSubstr("lost"));
    GetEngine().Quit();
    EXPECT_THAT(Files::Read(home / "preferences.json").value_or(""), testing::HasSubstr("quit"));
}

using ShortageTest = PlayingTest;

// A routine of the start that fails for want of memory, threads or open files would leave the start waiting for
// ever, so the game ends and says which ran out. Once the game has started, such a failure ends that routine only, as
// any other does, and names what ran out in the log.
TEST_F(ShortageTest, AFailureForWantOfMemoryThreadsOrFilesEndsAStartNamingWhatRanOut) {
    struct Case {
        std::function<void()> fail;
        std::string sentence;  // Empty when the start plays on.
    };
    const Case cases[]{
        {[] { throw std::bad_alloc(); }, "run out of memory"},
        {[] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); },
         "no more threads"},
        {[] { throw std::system_error(std::make_error_code(std::errc::too_many_files_open)); }, "out of open files"},
        {[] { throw std::runtime_error("a fault of the code"); }, ""},
    };
    AllowError("");
    for (const Case& failure : cases) {
        for (const bool started : {true, false}) {
            SCOPED_TRACE(failure.sentence + (started ? ", started" : ", starting"));
            // A new engine for each pass, since having started would otherwise carry over to the
            // next one.
            Engine engine({.home = home.Path(), .window = {.headless = true}});
            if (started) engine.MarkStarted();
            // The failure goes in as a parameter, not a capture: the lambda object dies at the end
            // of this statement, while the coroutine's frame keeps its parameters until it
            // resumes.
            Node::Create("witness")->Add<Witness>()->StartRoutine([](std::function<void()> fail) -> Routine {
                co_await NextFrame();
                fail();
            }(failure.fail));
            if (failure.sentence.empty() || started) {
                RunFrames(2);
                EXPECT_TRUE(errorWatch.Saw(failure.sentence.empty() ? "a fault of the code" : failure.sentence));
            } else {
                EXPECT_THAT([] { RunFrames(2); },
                            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(failure.sentence)));
            }
        }
    }
}

using WindowTest = PlayingTest;

TEST_F(WindowTest, AWideWindowIsLetterboxedForPicturesAndPointerAlike) {
    Engine engine({.home = home.Path(), .window = {.size = WindowSize{800, 400}, .headless = true}});
    Build(R"({"Canvas": {}, "Image": {"solid": true, "color": "#00FF00"}})");
    // The picture keeps the full height of 400 and is 300 wide, which leaves a bar of (800 - 300)
    // / 2 = 250 on either side.
    EXPECT_EQ(Screen::Size(), Vec2(300, 400));
    // The window counts y from the top and the screen from the bottom, so the top edge becomes
    // 400.
    EXPECT_EQ(engine.WindowToScreen({250, 0}), Vec2(0, 400));

    const Picture picture = engine.Screenshot();
    const Pixel green{0, 255, 0, 255};
    // Column 249 is the last of the left bar and 250 the first of the picture, so an error of one
    // pixel shows.
    EXPECT_NE(picture.At(249, 200), green);
    EXPECT_EQ(picture.At(250, 200), green);
}

}  // namespace
}  // namespace engine
