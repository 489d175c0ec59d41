/*
 * Plays the app without a script of its own, either at random for a number of steps or just far
 * enough to get through start-up. Each step waits until a control can be reached, acts on its
 * point and lets a little time run; the Watchdog then checks the path that the step returns. The
 * other two commands use the same wait, one to return as soon as something takes input and one to
 * tap through questions until the game has started.
 */
#include <map>
#include <random>

#include "core/game/GManager.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/Watchdog.h"
#include "engine/data/Clock.h"
#include "engine/data/Random.h"
#include "engine/input/Input.h"
#include "engine/input/TextEntry.h"
#include "engine/net/Http.h"
#include "engine/render/Screen.h"

namespace drive {
namespace {

using namespace engine;

constexpr double STUCK_SECONDS = 10;
// Both the pause between two looks for a control and the time that start-up gets to finish by
// itself before the next tap.
constexpr double LOOK_SECONDS = 0.25;
constexpr double LONGEST_DOWNLOADS = 240;  // Start-up asks for one document after another, and each may stall.
// Three days in seconds.
constexpr float LONGEST_JUMP = 3 * 24 * 3600;
constexpr int MOST_QUESTIONS = 20;

struct Control {
    Ref<Node> node;
    Vec2 point;
};

// Plays like a small child: mostly on things that answer, gladly on new ones, and without waiting for them to finish.
class Monkey {
public:
    // Only the seed comes from the engine's generator. Every later roll, place and shuffle draws
    // on `chance`.
    explicit Monkey(Driver& driver) : driver(driver), chance(Random::Range(0, 1 << 30)) {}

    // Gives the path of the control that it went for.
    std::string Step() {
        const Control control = WaitForControl();
        // Read before acting, since the act may remove the node.
        std::string path = control.node->Path();
        Act(control.point);
        driver.RunSeconds(Between(0.02F, 0.3F));
        return path;
    }

    Control WaitForControl() {
        double idle = 0;
        // A pending request sets the idle time back to zero, so two limits are needed. With
        // nothing pending the wait ends after 10 s, or 40 looks; with requests pending at every
        // look it ends after 240 s.
        for (double waited = 0; idle < STUCK_SECONDS && waited < LONGEST_DOWNLOADS; waited += LOOK_SECONDS) {
            if (const auto control = AnyControl()) return *control;
            driver.RunSeconds(LOOK_SECONDS);
            idle = Http::PendingCount() > 0 ? 0 : idle + LOOK_SECONDS;
        }
        throw Failure(fmt::format("nothing has taken input for {} s", STUCK_SECONDS));
    }

private:
    bool Roll(int percent) { return Between(0, 100) < static_cast<float>(percent); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(chance); }
    Vec2 Anywhere() { return Screen::Size() * Vec2{Between(0, 1), Between(0, 1)}; }

    // Each roll shares out only what the rolls before it left over. With no text entry open, 66%
    // of the acts are taps, 34% x 55% or about 19% are drags, about 3% each are holds and the back
    // key, about 2% shift the clock, and the remaining 7% just wait.
    void Act(Vec2 control) {
        if (TextEntry::Current() && Roll(50)) {
            Input::PostText(Roll(50) ? "Мими 🎀" : " <b>\"A\\");
            Input::PostKey(Roll(70) ? Key::Enter : Key::Backspace);
        } else if (Roll(66)) {
            driver.Tap(Roll(90) ? control : Anywhere());
        } else if (Roll(55)) {
            Drag(Roll(80) ? control : Anywhere());
        } else if (Roll(20)) {
            Hold(control);
        } else if (Roll(25)) {
            Input::PostKey(Key::Back);
        } else if (Roll(20)) {
            // One shift in five may go either way, up to three days; the others only go forward.
            Clock::Shift(TimeSpan::FromSeconds(Between(Roll(20) ? -LONGEST_JUMP : 0, LONGEST_JUMP)));
        } else {
            driver.RunSeconds(Between(0.2F, 2));
        }
    }

    // Often the least tried one, or the many tiles of a strip would crowd out the one button beside them.
    std::optional<Control> AnyControl() {
        std::vector<Ref<Node>> nodes = ActiveControls();
        std::ranges::shuffle(nodes, chance);
        if (Roll(40)) {
            // The sort is stable, so controls tried equally often keep their shuffled order. Tries
            // are counted by name and not by path, so tiles of one name share a count and fall
            // back together.
            std::ranges::stable_sort(nodes, {}, [this](const auto& node) { return tries[node->Name()]; });
        }
        // Only the control that is returned has its count raised; those out of reach are passed
        // over.
        for (const Ref<Node>& node : nodes) {
            if (const auto point = ReachablePoint(*node, 1)) {
                ++tries[node->Name()];
                return Control{node, *point};
            }
        }
        return std::nullopt;
    }

    void Drag(Vec2 from) {
        driver.Press(from);
        // There is at least one leg, and each further one follows with a chance of 30%.
        do {
            const Vec2 to = Anywhere();
            driver.MoveTo(to, Between(0.05F, 0.4F));
        } while (Roll(30));
        // The focus goes and comes back while the pointer is still down, as when a call interrupts
        // a drag.
        if (Roll(10)) {
            driver.App().GetEngine().SetFocused(false);
            driver.App().GetEngine().SetFocused(true);
        }
        driver.Release();
    }

    void Hold(Vec2 point) {
        driver.Press(point);
        driver.RunSeconds(Between(0.3F, 2));
        driver.Release();
    }

    Driver& driver;
    std::mt19937 chance;
    std::map<std::string, int> tries;
};

void PlayAtRandom(Driver& driver, const Line& line) {
    Monkey monkey(driver);
    Watchdog watchdog(driver);
    for (int step = 1; step <= line.Number(0); ++step) {
        try {
            watchdog.Check(monkey.Step());
        } catch (const Failure& failure) {
            // The step number is added so that the report tells how far the play had come.
            throw Failure(fmt::format("at step {}, {}", step, failure.what()));
        }
    }
    fmt::print("{}\n", watchdog.Report().Dump());
}

void WaitForInput(Driver& driver, const Line& /*line*/) {
    Monkey(driver).WaitForControl();
}

void GetStarted(Driver& driver, const Line& /*line*/) {
    const auto started = [] { return core::Game().IsStarted(); };
    Monkey monkey(driver);
    for (int answers = 0; !started(); ++answers) {
        const Control control = monkey.WaitForControl();
        // Checked after the wait and before the tap, so at most 20 questions are answered and the
        // 21st is named in the failure.
        if (answers == MOST_QUESTIONS) throw Failure("start-up is held up at " + control.node->Path());
        // The game may start during this short run, and then the control is left alone.
        if (!driver.RunUntil(started, LOOK_SECONDS)) driver.Tap(control.point);
    }
}

const Command COMMANDS[]{
    {"monkey", "STEPS", PlayAtRandom},
    {"until-input", "", WaitForInput},
    {"get-started", "", GetStarted},
};

}  // namespace
}  // namespace drive
