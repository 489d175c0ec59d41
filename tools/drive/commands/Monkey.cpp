#include <random>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/data/Clock.h"
#include "engine/data/Random.h"
#include "engine/input/Input.h"
#include "engine/input/TextEntry.h"
#include "engine/render/Screen.h"

namespace drive {
namespace {

using namespace engine;

constexpr double STUCK_SECONDS = 10;
constexpr double LOOK_SECONDS = 0.25;
constexpr float LONGEST_JUMP = 3 * 24 * 3600;

// Plays like a small child: mostly on things that answer, and without waiting for them to finish.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver), chance(Random::Range(0, 1 << 30)) {}

    void Step() {
        const Vec2 control = WaitForControl();
        if (TextEntry::Current() && Roll(50)) {
            Input::PostText(Roll(50) ? "Мими 🎀" : " <b>\"A\\");
            Input::PostKey(Roll(70) ? Key::Enter : Key::Backspace);
        } else if (Roll(62)) {
            driver.Tap(Roll(90) ? control : Anywhere());
        } else if (Roll(45)) {
            Drag(Roll(80) ? control : Anywhere());
        } else if (Roll(15)) {
            Hold(control);
        } else if (Roll(25)) {
            Input::PostKey(Key::Back);
        } else if (Roll(20)) {
            Clock::Shift(TimeSpan::FromSeconds(Between(Roll(20) ? -LONGEST_JUMP : 0, LONGEST_JUMP)));
        } else {
            driver.RunSeconds(Between(0.2F, 2));
        }
        driver.RunSeconds(Between(0.02F, 0.3F));
    }

private:
    bool Roll(int percent) { return Between(0, 100) < static_cast<float>(percent); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(chance); }
    Vec2 Anywhere() { return Screen::Size() * Vec2{Between(0, 1), Between(0, 1)}; }

    std::optional<Vec2> AnyControl() {
        std::vector<Ref<Node>> controls = VisibleNodes();
        std::erase_if(controls, [](const auto& node) { return !TakesInput(*node); });
        std::ranges::shuffle(controls, chance);
        for (const Ref<Node>& control : controls) {
            if (const auto point = ReachablePoint(*control, 1)) return point;
        }
        return std::nullopt;
    }

    Vec2 WaitForControl() {
        for (double waited = 0; waited < STUCK_SECONDS; waited += LOOK_SECONDS) {
            if (const auto point = AnyControl()) return *point;
            driver.RunSeconds(LOOK_SECONDS);
        }
        throw Failure(fmt::format("nothing has taken input for {} s", STUCK_SECONDS));
    }

    void Drag(Vec2 from) {
        driver.Press(from);
        do {
            const Vec2 to = Anywhere();
            driver.MoveTo(to, Between(0.05F, 0.5F));
        } while (Roll(30));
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
};

void PlayAtRandom(Driver& driver, const Line& line) {
    Monkey monkey(driver);
    for (int step = 1; step <= line.Number(0); ++step) {
        try {
            monkey.Step();
        } catch (const Failure& failure) {
            throw Failure(fmt::format("at step {}, {}", step, failure.what()));
        }
    }
}

const Command MONKEY{"monkey", "STEPS", PlayAtRandom};

}  // namespace
}  // namespace drive
