/*
 * Steps the current engine on behalf of a test. Input is posted first and the frame run after it
 * lets the game react, so the gestures run frames themselves and longer ones are built from press,
 * move and release. An engine must exist before these helpers are called.
 */
#include "support/EngineTest.h"

#include "engine/async/Time.h"
#include "engine/data/Json.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

using namespace engine;

PlayingTest::~PlayingTest() {
    for (const std::string& error : errorWatch.TakeUnexpected()) ADD_FAILURE() << "Logged error: " << error;
    for (const std::string& part : expectedErrors) EXPECT_TRUE(errorWatch.Saw(part)) << "Never logged: " << part;
}

void PlayingTest::ExpectError(const std::string& part) {
    // Allowed first, so that the destructor does not also report it as unexpected.
    AllowError(part);
    expectedErrors.push_back(part);
}

void PlayingTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Engine::Current().Step();
}

void PlayingTest::RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds * Time::FRAMES_PER_SECOND));
}

bool PlayingTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Checked before the first frame and again after the last, so a condition that already holds
    // costs no frames, even with zero seconds.
    for (int left = RoundToInt(seconds * Time::FRAMES_PER_SECOND); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

Ref<Node> PlayingTest::Build(std::string_view layout, Ref<Node> parent) {
    return Template::FromJson(Json::Parse(layout)).Instantiate(std::move(parent));
}

Vec2 PlayingTest::PointOf(Ref<Node> node) {
    if (node->GetInParents<Canvas>()) return node->WorldRect().Center();
    return Camera::Main()->WorldToScreen(Vec2(node->Position()));
}

void PlayingTest::Press(Vec2 point) {
    Input::PostPress(point);
    RunFrames();
}

void PlayingTest::MoveTo(Vec2 point, int frames) {
    const Vec2 from = Input::PointerPosition();
    // Counts from 1 so that the last move lands on the point itself: with 10 frames the fractions
    // run from 0.1 to 1.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::PostMove(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames();
    }
}

void PlayingTest::Release() {
    Input::PostRelease(Input::PointerPosition());
    RunFrames();
}

void PlayingTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void PlayingTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void PlayingTest::PressBack() {
    Input::PostKey(Key::Back);
    RunFrames();
}

// The home folder and the error watch belong to the base class, so they exist before the engine
// and outlive it. The base destructor therefore looks at the errors after the engine is gone.
EngineTest::EngineTest()
    : running(std::make_unique<Engine>(EngineOptions{
          .name = "pimbo-dolls",
          .home = home.Path(),
          .window = {.size = WindowSize{720, 1280}, .headless = true},
          .now = START,
          .seed = SEED,
      })) {}
