// The event module in a host of its own, linked without the game.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Shortage.h"
#include "engine/async/Time.h"
#include "engine/data/Clock.h"
#include "engine/data/ErrorWatch.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "events/module/GameEventController.h"

namespace {

// Plays both sample events through the pointer. Throws when something is not as it should be.
class Tour {
public:
    Tour(engine::Engine& running, engine::Node& scene) : running(running), scene(scene) {}

    void Play() {
        // The first event begins 6 seconds after its list is built, so the button must be missing
        // after 5 seconds and present after 8.
        Wait(5);
        Expect(!IsShown("EventButton"), "no button before the event begins");
        Wait(3);
        // Progress kept in the home folder by an earlier run would upset the counts and the
        // payment expected below.
        scene.Require<events::GameEventController>("GameEventController")->DebugResetProgress();
        Expect(CountIndicators() == 6, "an indicator on every third cell");
        WinFirstStage();
        Tap("languages/Russian");
        Expect(TextOf("HelpView/titleLabel") == "Как играть", "hidden windows follow the language");

        // Some 20 seconds have passed: 8 above, 11 in WinFirstStage and 1 for the language. These
        // 85 lead to second 105, between the end at 90 and the next begin at 120, and the 20 after
        // them to 125. A further tap or wait shifts all of this.
        Wait(85);
        Expect(heard.ends_with("FutureEvent\n") && CountIndicators() == 0, "a pause between the events");
        Wait(20);
        Expect(IsShown("EventButton"), "a further event begins");
        Expect(errors.TakeUnexpected().empty(), "no errors in the log");
    }

private:
    void WinFirstStage() {
        // Of these, only cells 1 and 4 are marked, with step 3 and shift 1. The taps on 0 and 2
        // must not count, and the progress of 2 completes the stage.
        for (const int cell : {0, 1, 2, 4}) Tap(*scene.Require("gridContainer")->Child(cell));
        Tap("EventButton/button");
        Expect(TextOf("ProgressView/progressBarValueLabel") == "2/2", "taps on marked cells count");
        Tap("ProgressView/getRewardsButton");
        Tap("RewardView/rewardAnimClickButton");
        Wait(2);
        Tap("RewardView/getRewardButton");
        Expect(engine::Contains(heard, "coin=10\n"), "the first stage is paid");
        Tap("ProgressView/backButton");
    }

    void Wait(int seconds) {
        // Time is counted in frames that are stepped here, not slept through.
        for (int frame = 0; frame < seconds * engine::Time::FRAMES_PER_SECOND; ++frame) running.Step();
    }

    void Tap(std::string_view path) { Tap(*scene.Require(path)); }
    void Tap(const engine::Node& node) {
        // The press and release are only posted, and the second of frames that follows lets the
        // engine act on them. Each tap therefore costs one second of the schedule in Play.
        const engine::Vec2 point(node.Position());
        engine::Input::PostPress(point);
        engine::Input::PostRelease(point);
        Wait(1);
    }

    // A path that does not exist counts as not shown, while TextOf requires its node.
    bool IsShown(std::string_view path) const { return scene.Find(path) && scene.Find(path)->ActiveInHierarchy(); }
    std::string TextOf(std::string_view path) const { return scene.Require<engine::Text>(path)->GetText(); }
    std::ptrdiff_t CountIndicators() const {
        return std::ranges::count_if(scene.Require("gridContainer")->Children(),
                                     [](const auto& cell) { return static_cast<bool>(cell->Find("EventIndicator")); });
    }

    static void Expect(bool holds, const std::string& what) {
        if (!holds) throw std::runtime_error("expected " + what);
    }

    engine::Engine& running;
    engine::Node& scene;
    std::string heard;
    // Declared after the text it appends to, so that it is destroyed first and never writes to a
    // dead string.
    engine::LogSink sink{[this](engine::LogLevel /*level*/, std::string_view line) { heard.append(line) += '\n'; }};
    engine::ErrorWatch errors;
};

}  // namespace

int main(int count, char** arguments) try {
    // A write past the file-size limit then fails as on a full disk, which every writer handles, instead of ending
    // the program.
    std::signal(SIGXFSZ, SIG_IGN);
    engine::EngineOptions options;
    options.name = "pimbo-dolls";
    if (const auto home = engine::Files::DefaultHome(options.name)) options.home = *home + "-event-sample";
    options.window.title = "Event sample";

    CLI::App line("Runs the game event module in a small host of its own.");
    line.add_option("--home", options.home, "The folder that keeps the progress");
    // One flag sets both: running without a display is also what selects the tour below.
    line.add_flag("--tour", options.window.headless, "Play through the events without a display, and check them");
    // Returns from main on a bad argument or a request for help, so nothing below runs then.
    CLI11_PARSE(line, count, arguments);
    if (options.home.empty()) throw std::runtime_error("there is no home folder for the progress: pass --home DIR");
    // A fixed date makes each tour alike. It lies after the sample entries with fixed dates, which
    // leaves only those dated from the clock to begin.
    if (options.window.headless) options.now = engine::DateTime(2027, 3, 1);

    engine::SetLogVerbose(true);
    engine::Engine running(options);
    // Declared after the engine, so the scene is destroyed before it.
    const auto scene = engine::Template::Load("eventSample/scene").Instantiate();
    if (options.window.headless) {
        Tour(running, *scene).Play();
    } else {
        running.Run();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Unlike fmt::print, fputs does not throw where standard error lies on a full disk.
    std::fputs(("pimbo-event-sample: " + engine::SentenceFor(error) + "\n").c_str(), stderr);
    return EXIT_FAILURE;
}
