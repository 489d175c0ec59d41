/*
 * Feeds the main loop hand-made times and checks its once-a-second and once-a-minute calls, its
 * listener list and its queue of deferred actions, then checks the game clock's count of seconds.
 * Ticker stands in for both kinds of listener and runs the same action for either. Failures inside
 * listeners and actions are expected to land in the fixture's errors while the loop goes on.
 */
#include "core/game/MainLoop.h"

#include <thread>

#include "core/game/GManager.h"
#include "engine/data/Clock.h"

#include "support/SceneTest.h"

namespace {

struct Ticker final : engine::Object, core::IUpdatableOncePerSecond, core::IUpdatableOncePerMinute {
    explicit Ticker(std::function<void()> action) : action(std::move(action)) {}
    void UpdateOncePerSecond() override { action(); }
    void UpdateOncePerMinute() override { action(); }

    std::function<void()> action;
};

class MainLoopTest : public SceneTest {
protected:
    core::MainLoop loop;
};

TEST_F(MainLoopTest, CatchesUpAfterAPauseByOneCallAFrame) {
    int seconds = 0;
    int minutes = 0;
    Ticker second([&] { ++seconds; });
    Ticker minute([&] { ++minutes; });
    loop.updatablesOncePerSecond.Add(&second);
    // Added twice on purpose: the counts below show that it is still called once.
    loop.updatablesOncePerSecond.Add(&second);
    loop.updatablesOncePerMinute.Add(&minute);
    loop.StartCounting(10);

    loop.RunFrame(10);
    loop.RunFrame(10.9F);
    EXPECT_EQ(std::pair(seconds, minutes), std::pair(1, 0));
    loop.RunFrame(610);
    EXPECT_EQ(std::pair(seconds, minutes), std::pair(2, 1));
    for (int frame = 0; frame < 1000; ++frame) loop.RunFrame(610);
    // The first second falls due at 10 itself, so 10 to 610 makes 601 calls; the first minute
    // falls due at 70, which makes 10. The frames beyond those owed add nothing.
    EXPECT_EQ(std::pair(seconds, minutes), std::pair(601, 10));
}

TEST_F(MainLoopTest, AListenerMayThrowOrRemoveOrDestroyAnyOther) {
    auto& listeners = loop.updatablesOncePerSecond;
    Ticker oldest([&] { trace += "oldest "; });
    Ticker removed([&] { trace += "removed "; });
    auto destroyed = std::make_unique<Ticker>([&] { trace += "destroyed "; });
    Ticker newest([&] {
        trace += "newest ";
        listeners.Remove(&newest);
        listeners.Remove(&removed);
        destroyed.reset();
        throw std::runtime_error("broken");
    });
    for (Ticker* ticker : {&oldest, &removed, destroyed.get(), &newest}) listeners.Add(ticker);

    loop.RunFrame(0);
    loop.RunFrame(1);
    // The newest listener is called first, so it can take out others before their turn in the same
    // round. The oldest is still called after the throw, and again a second later.
    EXPECT_EQ(trace, "newest oldest oldest ");
    EXPECT_EQ(errors.size(), 1U);
}

TEST_F(MainLoopTest, DeferredActionsRunOnceInOrderWhateverOneOfThemDoes) {
    auto& actions = loop.actionsToInvoke;
    const engine::Object owner;
    actions.Enqueue(&owner, [&] {
        // An action queued by a running action waits for the next frame, and it is queued although
        // its parent then throws.
        actions.Enqueue(&owner, [&] { trace += "later "; });
        throw std::runtime_error("broken");
    });
    // The temporary owner dies at the end of this statement, before any frame runs, so its action
    // is dropped.
    actions.Enqueue(std::make_unique<engine::Object>().get(), [&] { trace += "orphan "; });
    // The capture makes the Owner on this thread, and join ensures that the action is queued
    // before the first frame.
    std::thread([&, other = engine::Owner(&owner)] { actions.Enqueue(other, [&] { trace += "second "; }); }).join();

    loop.RunFrame(0);
    EXPECT_EQ(trace, "second ");
    loop.RunFrame(0);
    loop.RunFrame(0);
    EXPECT_EQ(trace, "second later ");
    EXPECT_EQ(errors.size(), 1U);
}

TEST(GameClockTest, CountsLocalSecondsSince2020BeganAndGoesBelowZeroBeforeIt) {
    using engine::Clock;
    using engine::TimeSpan;
    const struct {
        engine::DateTime utc;
        // With the zone at +3 hours, 21:00 UTC on 31 December is local midnight, so the count is
        // 0; a minute earlier gives -60, and a day later 86,400.
        float expected;
    } cases[] = {{{2019, 12, 31, 21, 0, 0}, 0}, {{2019, 12, 31, 20, 59, 0}, -60}, {{2020, 1, 1, 21, 0, 0}, 86'400}};
    for (const auto& [utc, expected] : cases) {
        Clock::Simulate(utc);
        Clock::SimulateZone(TimeSpan::FromHours(3));
        EXPECT_EQ(core::GManager::GetSecondsFromStart(), expected) << utc.ToString();
    }
    // The simulated time and zone are static and would otherwise carry over into later tests.
    Clock::Reset();
}

}  // namespace
