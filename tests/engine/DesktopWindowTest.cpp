#include <SDL.h>

#include <csignal>

#include "engine/data/Clock.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

// The desktop's libraries keep a few blocks until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1\n";
}

namespace engine {
namespace {

// A real window on a display of its own, worked from outside with xdotool.
class DesktopWindowTest : public PlayingTest {
protected:
    void SetUp() override {
        // Video stays started until the process ends, so an earlier test would have chosen its driver.
        ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U) << "This test needs a process of its own, as ctest gives it.";
        // The server ends by itself when its last client, this process, has gone.
        FILE* server = popen("Xvfb -displayfd 1 -screen 0 800x800x24 -terminate 2>/dev/null &", "r");
        int display = -1;
        ASSERT_EQ(fscanf(server, "%d", &display), 1);
        pclose(server);
        setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    static void Xdotool(const std::string& commands) {
        EXPECT_EQ(std::system(("xdotool search --sync --name Test " + commands).c_str()), 0);
    }

    Routine Play(Ref<Button> button) {
        const double giveUp = Clock::RealSeconds() + 30;
        Xdotool("windowsize 600 400 windowmove 0 0");
        co_await Until([=] { return Screen::Height() == 400 || Clock::RealSeconds() > giveUp; });
        button->onClick.Subscribe(&*button, [this] { clicked = true; });
        Xdotool("mousemove 300 10 click 1");
        co_await Until([=, this] { return clicked || Clock::RealSeconds() > giveUp; });
        picture = Engine::Current().Screenshot();
        raise(SIGTERM);
    }

    bool clicked = false;
    Picture picture;
};

TEST_F(DesktopWindowTest, ItResizesDrawsTakesClicksAndQuitsOnASignal) {
    Engine engine({.home = home.Path(), .window = {.title = "Test", .size = WindowSize{270, 480}}});
    const Ref<Node> canvas = Build(R"({"Canvas": {}, "Image": {"solid": true, "color": "#CC6633"}, "children": [
        {"name": "button", "anchor": "top", "size": [200, 200], "Button": {}}]})");
    canvas->StartRoutine(Play(canvas->Require<Button>("button")));
    engine.Run();

    EXPECT_EQ(Screen::Size(), Vec2(300, 400));
    EXPECT_TRUE(clicked);
    ASSERT_EQ(picture.Width(), 600);
    EXPECT_EQ(picture.At(300, 200), (Pixel{0xCC, 0x66, 0x33, 255}));
}

}  // namespace
}  // namespace engine
