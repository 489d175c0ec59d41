/*
 * Turns script lines into pointer, wheel, text, key and focus input. A gesture resolves its target
 * to a point, then either moves the pointer through the Driver or posts an event to Input and runs
 * frames so that the app can take it. The pointer stays down after "press", so "move" and
 * "release" on later lines can finish a gesture that "hold" and "drag" make in one line.
 */
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Target.h"
#include "engine/data/Strings.h"
#include "engine/input/Input.h"
#include "engine/input/TextEntry.h"

namespace drive {
namespace {

using engine::Input;
using engine::Vec2;

constexpr double DRAG_LEG_SECONDS = 0.4;
constexpr std::string_view RELATIVE = "by:";

Vec2 WaypointOf(const std::string& word) {
    if (!word.starts_with(RELATIVE)) return Target(word).PassingPoint();
    const auto offset = ParsePair(word.substr(RELATIVE.size()));
    if (!offset) throw Failure("usage: by:DX,DY");
    // DY counts against the pointer's y axis: by:10,30 from (100, 200) leads to (110, 170).
    return Input::PointerPosition() + Vec2(offset->x, -offset->y);
}

// Each waypoint is looked up when the pointer sets out for it.
void MoveThrough(Driver& driver, std::vector<std::string> words) {
    // A last word that reads as a number is the time for the whole path, but only with another
    // word before it, so at least one waypoint is left to divide by below.
    const std::optional<double> seconds = words.size() > 1 ? engine::ParseDouble(words.back()) : std::nullopt;
    if (seconds) words.pop_back();
    // With three waypoints and 1.5 seconds each leg takes 0.5 s. Without a time each leg takes the
    // default, however many there are.
    const double leg = seconds ? *seconds / static_cast<double>(words.size()) : DRAG_LEG_SECONDS;
    for (const std::string& word : words) driver.MoveTo(WaypointOf(word), leg);
}

void Tap(Driver& driver, const Line& line) {
    driver.Tap(Target(line.Word(0)).PressPoint());
}

void TapIf(Driver& driver, const Line& line) {
    // A target with no point to press is passed over here, where a plain tap would insist on one.
    if (const auto point = Target(line.Word(0)).FindPressPoint()) driver.Tap(*point);
}

void Press(Driver& driver, const Line& line) {
    driver.Press(Target(line.Word(0)).PressPoint());
}

void Hold(Driver& driver, const Line& line) {
    Press(driver, line);
    driver.RunSeconds(line.Number(1));
    driver.Release();
}

void Drag(Driver& driver, const Line& line) {
    Press(driver, line);
    MoveThrough(driver, {line.arguments.begin() + 1, line.arguments.end()});
    driver.Release();
}

void Wheel(Driver& driver, const Line& line) {
    // The pointer goes there first, so that the wheel turns over the target.
    Input::PostMove(Target(line.Word(0)).PressPoint());
    Input::PostWheel({0, line.Number(1)});
    driver.RunFrames(1);
}

void Type(Driver& driver, const Line& line) {
    if (!engine::TextEntry::Current()) throw Failure("no text entry is open");
    Input::PostText(line.Rest(0));
    driver.RunFrames(1);
}

void PressKey(Driver& driver, const Line& line) {
    static const std::map<std::string, engine::Key> KEYS{
        {"back", engine::Key::Back}, {"enter", engine::Key::Enter}, {"backspace", engine::Key::Backspace}};
    const auto key = KEYS.find(line.Word(0));
    if (key == KEYS.end()) throw Failure("the keys are back, enter and backspace");
    Input::PostKey(key->second);
    driver.RunFrames(2);
}

void Focus(Driver& driver, const Line& line) {
    // Any other word is refused here, since the comparison below would take it for "lost".
    if (line.Word(0) != "lost" && line.Word(0) != "gained") throw Failure("focus is lost or gained");
    driver.App().GetEngine().SetFocused(line.Word(0) == "gained");
    driver.RunFrames(1);
}

const Command COMMANDS[]{
    {"tap", "TARGET", Tap},
    {"tap-if", "TARGET", TapIf},
    {"hold", "TARGET SECONDS", Hold},
    {"drag", "TARGET TARGET... [SECONDS]", Drag},
    {"press", "TARGET", Press},
    {"move", "TARGET... [SECONDS]", [](Driver& driver, const Line& line) { MoveThrough(driver, line.arguments); }},
    {"release", "", [](Driver& driver, const Line&) { driver.Release(); }},
    {"wheel", "TARGET NOTCHES", Wheel},
    {"type", "TEXT...", Type},
    {"key", "back|enter|backspace", PressKey},
    {"focus", "lost|gained", Focus},
};

}  // namespace
}  // namespace drive
