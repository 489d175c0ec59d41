/*
 * Provides the script commands that check what the scene shows, either at once or after letting
 * the game run. Expect and the until commands share one test, Holds, which looks at visible
 * matches alone. When a wait runs out, the matching immediate check is made once more to word the
 * failure. Two commands deal with logged errors instead, and one measures the time from a tap to
 * its result.
 */
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/Target.h"
#include "engine/async/Time.h"
#include "engine/data/Strings.h"
#include "engine/input/Input.h"

namespace drive {
namespace {

using engine::Node;

// The texts and sprite names on the node and below it.
void CollectShown(const Node& node, std::vector<std::string>& shown) {
    if (const auto text = ShownText(node)) shown.push_back(*text);
    // Sprite names join the texts in one list, so a single pattern can ask for either.
    if (const auto sprite = ShownSprite(node)) shown.push_back(*sprite);
    for (const auto& child : node.OwnedChildren()) {
        if (child->ActiveSelf()) CollectShown(*child, shown);
    }
}

std::vector<std::string> ShownBy(const Target& target) {
    std::vector<std::string> shown;
    for (const auto& node : target.VisibleMatches()) CollectShown(*node, shown);
    return shown;
}

bool Holds(const Target& target, const Line& line) {
    // Without a text it is enough that the target is visible. With one, a whole text or sprite
    // name must fit the pattern, so "12" does not accept "12 coins" but "12*" does.
    if (!line.Has(1)) return !target.VisibleMatches().empty();
    return std::ranges::any_of(ShownBy(target), [&](const auto& shown) { return MatchesPattern(shown, line.Rest(1)); });
}

void Expect(Driver& /*driver*/, const Line& line) {
    const Target target(line.Word(0));
    if (Holds(target, line)) return;
    // This call does not return. The message below is thus left for a target that is visible but
    // shows something else.
    if (target.VisibleMatches().empty()) target.FailAsUnseen();
    throw Failure(fmt::format("it shows \"{}\"", engine::Join(ShownBy(target), "\", \"")));
}

void ExpectGone(Driver& /*driver*/, const Line& line) {
    const auto visible = Target(line.Word(0)).VisibleMatches();
    if (!visible.empty()) throw Failure(fmt::format("{} is visible", visible.front()->Path()));
}

void ExpectCount(Driver& /*driver*/, const Line& line) {
    // Active nodes count even when they are covered or off the screen. A target without matches
    // counts 0, so a script can expect none.
    const auto count = std::ranges::count_if(Target(line.Word(0)).Matches(),
                                             [](const auto& node) { return node->ActiveInHierarchy(); });
    // The comparison is made in double, so a count of 2.5 fails and is not rounded to a whole
    // number.
    if (static_cast<double>(count) != line.Number(1)) throw Failure(fmt::format("there are {}", count));
}

void Until(Driver& driver, const Line& line) {
    const Target target(line.Word(0));
    // No frame runs between the two tests, so Expect sees the same scene and throws the reason.
    if (!driver.RunUntil([&] { return Holds(target, line); })) Expect(driver, line);
}

void UntilGone(Driver& driver, const Line& line) {
    const Target target(line.Word(0));
    if (!driver.RunUntil([&] { return target.VisibleMatches().empty(); })) ExpectGone(driver, line);
}

void UntilReachable(Driver& driver, const Line& line) {
    // The search for a free point is too slow for every frame.
    constexpr double LOOK_SECONDS = 0.1;
    const Target target(line.Word(0));
    // The target is looked for before the first wait, so one that is already reachable costs no
    // game time.
    for (double waited = 0; waited < Driver::PATIENCE_SECONDS && !target.FindPressPoint(); waited += LOOK_SECONDS) {
        driver.RunSeconds(LOOK_SECONDS);
    }
    // The point is not used; the call is made for the Failure that tells what is in the way.
    target.PressPoint();
}

// Counts from the release to the end of the frame that first draws the result.
void TimeTap(Driver& driver, const Line& line) {
    // Without its first argument the line reads like one of until: "time-tap A B Done" becomes B
    // Done, which Holds and Until can take as it is.
    Line result = line;
    result.arguments.erase(result.arguments.begin());
    const Target awaited(result.Word(0));
    driver.Press(Target(line.Word(0)).PressPoint());
    driver.RunFrames(2);
    // A result already visible before the release would make the measured time meaningless.
    if (Holds(awaited, result)) throw Failure("it shows before the tap has ended");

    // Reports gathered up to here are thrown away, so the count starts with the release.
    driver.TakeFrameReports();
    engine::Input::PostRelease(engine::Input::PointerPosition());
    engine::Input::PostLeave();
    Until(driver, result);
    const std::vector<engine::FrameReport> frames = driver.TakeFrameReports();
    double milliseconds = 0;
    for (const engine::FrameReport& frame : frames) {
        // A frame before the last takes at least its share of game time, however fast it was
        // computed; the last counts for its work alone. If DELTA were 0.02, frames of 5, 30 and 8
        // ms would give 20 + 30 + 8 = 58.
        const double least = &frame == &frames.back() ? 0 : 1000 * engine::Time::DELTA;
        milliseconds += std::max(frame.totalMilliseconds, least);
    }
    fmt::print("{{\"frames\":{},\"ms\":{:.3f}}}\n", frames.size(), milliseconds);
}

void AllowErrors(Driver& driver, const Line& line) {
    driver.Errors().Allow(line.Has(0) ? line.Rest(0) : "");
}

void ExpectError(Driver& driver, const Line& line) {
    // Rest throws if the line has no words, so the text of the error must be given.
    if (!driver.Errors().Saw(line.Rest(0))) throw Failure("no such error was logged");
}

const Command COMMANDS[]{
    {"expect", "TARGET [TEXT...]", Expect},           {"expect-gone", "TARGET", ExpectGone},
    {"expect-count", "TARGET COUNT", ExpectCount},    {"until", "TARGET [TEXT...]", Until},
    {"time-tap", "TARGET TARGET [TEXT...]", TimeTap}, {"until-gone", "TARGET", UntilGone},
    {"until-reachable", "TARGET", UntilReachable},    {"allow-errors", "[TEXT...]", AllowErrors, CommandKind::Standing},
    {"expect-error", "TEXT...", ExpectError},
};

}  // namespace
}  // namespace drive
