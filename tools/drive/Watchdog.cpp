/*
 * Tests after each step of random play that the game still holds together, and throws a Failure at
 * the first breach. Memory carried between calls makes this possible: the run of steps in one
 * place, the run of steps under the input lock, and the reward times last seen. At intervals a
 * census of nodes and heap is taken, whose lowest figures go into the report. Places and census
 * are counted from the first call, while the checks of the game's state wait until it has started.
 */
#include "drive/Watchdog.h"

#include <malloc.h>
// Only a sanitizer build has clang's runtime headers: tools/setup brings them for ./check alone.
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include <climits>
#include <set>

#include "core/game/GManager.h"
#include "drive/Driver.h"
#include "engine/async/Time.h"
#include "engine/data/Strings.h"
#include "engine/scene/Scene.h"

namespace drive {
namespace {

using core::Game;
using engine::Json;

constexpr int MOST_STEPS_IN_PLACE = 2000;
constexpr int MOST_STEPS_FROZEN = 10;
constexpr double LONGEST_LOCK = 25;  // A vote holds the lock until the server answers or is given up on.
constexpr int STEPS_PER_CENSUS = 25;

std::size_t BytesInUse() {
#if __has_feature(address_sanitizer)
    // The sanitizer brings its own allocator, whose blocks mallinfo2 does not count.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted in hblkhd alone, so both figures are
    // needed.
    return heap.uordblks + heap.hblkhd;
#endif
}

// The first name on the path that is not one of the scene's mere groups.
std::string PlaceOf(const std::string& path) {
    // "Canvas/Windows/Shop/Buy" gives Shop. A path made of groups alone is returned whole.
    static const std::set<std::string> GROUPS{"", "Game", "World", "Canvas", "Screens", "Windows", "Overlays"};
    for (const std::string& name : engine::Split(path, '/')) {
        if (!GROUPS.contains(name)) return name;
    }
    return path;
}

void CheckBalances() {
    if (std::min({Game().Money(), Game().Diamonds(), Game().PetTokens()}) >= 0) return;
    throw Failure(fmt::format("a balance is negative: {} coins, {} diamonds, {} pet tokens", Game().Money(),
                              Game().Diamonds(), Game().PetTokens()));
}

void CheckPaidOnce(std::string_view what, std::string& known, const std::string& stored) {
    if (stored == known) return;
    // The new time is remembered before the comparison, so each change is judged once. Payments at
    // 09:00 and 17:00 of one date fail; one on the next date passes, as does a change where either
    // time does not parse.
    const auto before = engine::DateTime::Parse(std::exchange(known, stored));
    const auto after = engine::DateTime::Parse(stored);
    if (before && after && before->Date() == after->Date()) {
        throw Failure(fmt::format("{} was paid at {} and again at {}", what, before->ToString(), stored));
    }
}

}  // namespace

Watchdog::Watchdog(Driver& driver)
    : driver(driver), firstFrame(engine::Time::Frame()), fewestNodes(INT_MAX), fewestBytes(SIZE_MAX) {}

void Watchdog::Check(const std::string& controlPath) {
    CheckWayOut(PlaceOf(controlPath));
    // The census falls on steps 0, 25, 50 and so on. The first call thus replaces the starting
    // maxima, and the minimum leaves out passing peaks.
    if (steps++ % STEPS_PER_CENSUS == 0) {
        fewestNodes = std::min(fewestNodes, engine::Scene::NodeCount());
        fewestBytes = std::min(fewestBytes, BytesInUse());
    }
    if (!core::GManager::Instance() || !Game().IsStarted()) return;
    CheckBalances();
    CheckInputLock();
    CheckPaidOnce("the daily reward", dailyRewardPaid, Game().saveData.lastGottenDailyRewardTime);
    CheckPaidOnce("the challenge", challengePaid, Game().saveData.lastGottenDailyChallengeRewardTime);
}

void Watchdog::CheckWayOut(const std::string& place) {
    ++stepsByPlace[place];
    // The exchange stores the new place and hands back the old one for the comparison. Arrival
    // counts as 0, so moving to another place starts the run afresh.
    stepsInPlace = std::exchange(lastPlace, place) == place ? stepsInPlace + 1 : 0;
    if (stepsInPlace > MOST_STEPS_IN_PLACE) throw Failure("there is no way out of " + place);
}

// Play may take the lock again and again, so only a pause shows that it is never given back.
void Watchdog::CheckInputLock() {
    stepsFrozen = Game().Frozen() ? stepsFrozen + 1 : 0;
    if (stepsFrozen < MOST_STEPS_FROZEN) return;
    // At the tenth locked step in a row play pauses, and the game runs on by itself until the lock
    // is freed or the time is up.
    if (!driver.RunUntil([] { return !Game().Frozen(); }, LONGEST_LOCK)) throw Failure("the input lock is never freed");
    stepsFrozen = 0;
}

Json Watchdog::Report() const {
    Json places = Json::Object();
    for (const auto& [place, count] : stepsByPlace) places.Set(place, count);
    Json report = Json::Object();
    report.Set("steps", steps);
    // This is game time, counted in frames, and not the time that the run took.
    report.Set("seconds", (engine::Time::Frame() - firstFrame) / engine::Time::FRAMES_PER_SECOND);
    report.Set("nodes", fewestNodes);
    // The shift turns bytes into units of 1024, so 5,000,000 becomes 4882.
    report.Set("heap_kb", fewestBytes >> 10);
    report.Set("places", std::move(places));
    return report;
}

}  // namespace drive
