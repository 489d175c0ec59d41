/*
 * Checks how routines wait, nest, fail, race and end, and how tweens play. Actor's coroutines
 * write words, some with the frame number, into a string that belongs to the test, so the trace
 * outlives the nodes that wrote it. Starting a routine ties it to a component, and RunFrames then
 * advances time by a sixtieth of a second a frame. The expected frame numbers follow from that
 * step.
 */
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/async/Time.h"
#include "engine/async/Tween.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using WaitingTest = SceneTest;

class Actor final : public Component {
public:
    explicit Actor(std::string* trace) : trace(trace) {}

    Routine Say(std::string word, float seconds) {
        co_await Seconds(seconds);
        *trace += word + "@" + std::to_string(Time::Frame()) + " ";
    }

    Routine Relay(Routine inner) {
        co_await inner;
        *trace += "relayed ";
    }

    // Destroying the node does not cut the running step short: the code goes on to the next
    // co_await and is not resumed after it.
    Routine Vanish() {
        co_await NextFrame();
        GetNode().Destroy();
        *trace += "finished the step ";
        co_await NextFrame();
        *trace += "too late";
    }

    Task<int> Fail() {
        co_await NextFrame();
        throw std::runtime_error("oops");
    }

    // The exception thrown in Fail comes out of this co_await, so nothing is appended and the
    // routine ends with a logged error.
    Routine CountFailure() { *trace += std::to_string(co_await Fail()); }

    // Within yields true if both words were said in time; otherwise it stops whatever is still
    // waiting.
    Routine Race(float seconds) {
        const bool inTime = co_await Within(seconds, WhenAll(Say("a", 0.1F), Say("b", 0.5F)));
        *trace += inTime ? "won " : "lost ";
    }

private:
    std::string* trace;
};

Ref<Actor> MakeActor(std::string& trace) {
    return Node::Create("actor")->Add<Actor>(&trace);
}

TEST_F(WaitingTest, RoutinesResumeOnTimeAndInTheOrderTheyWaited) {
    const auto actor = MakeActor(trace);
    actor->StartRoutine(actor->Relay(actor->Say("a", 0.1F)));
    actor->StartRoutine(actor->Say("b", 0.1F));
    actor->StartRoutine(actor->Say("c", 0));
    RunFrames(10);
    // 0.1 seconds are 6 frames, and a wait of 0 still takes one. Relay goes on in the very frame
    // its inner routine ends, ahead of "b", which began waiting later.
    EXPECT_EQ(trace, "c@1 a@6 relayed b@6 ");
}

TEST_F(WaitingTest, TheOwnerChoosesWhetherHidingEndsARoutine) {
    const auto actor = MakeActor(trace);
    actor->StartRoutine(actor->Say("lasting", 0.1F));
    actor->StartWhileEnabled(actor->Say("shown", 0.1F));
    actor->SetActive(false);
    // Showing the node again does not bring back the routine that hiding ended.
    actor->SetActive(true);
    actor->StartRoutine(actor->Say("stopped", 0.1F)).Stop();
    RunFrames(10);
    EXPECT_EQ(trace, "lasting@6 ");
}

TEST_F(WaitingTest, NoRoutineRunsInsideADeadObject) {
    const auto actor = MakeActor(trace);
    const auto caller = MakeActor(trace);
    // The caller starts this routine, but the inner one runs inside the actor. When the actor dies
    // the inner one ends, and the caller's waits no longer, so its handle stops running too.
    const RoutineHandle nested = caller->StartRoutine(caller->Relay(actor->Say("nested", 0.1F)));
    actor->StartRoutine(actor->Vanish());
    RunFrames(10);
    EXPECT_EQ(trace, "finished the step ");
    EXPECT_FALSE(nested.IsRunning());
}

TEST_F(WaitingTest, AnExceptionEndsOnlyItsOwnRoutine) {
    const auto actor = MakeActor(trace);
    actor->StartRoutine(actor->CountFailure());
    actor->StartRoutine(actor->Say("other", 0));
    RunFrames(2);
    EXPECT_EQ(trace, "other@1 ");
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("oops")));
}

TEST_F(WaitingTest, ARaceAgainstADelayStopsTheLosers) {
    const auto actor = MakeActor(trace);
    actor->StartRoutine(actor->Race(0.2F));
    RunFrames(60);
    actor->StartRoutine(actor->Race(1));
    RunFrames(60);
    // The first race ends after 12 frames, between "a" at 6 and "b" at 30, and "b" is never said.
    // The second starts at frame 60 and has time for both, at 60 + 6 and 60 + 30.
    EXPECT_EQ(trace, "a@6 lost a@66 b@90 won ");
}

TEST_F(WaitingTest, AnotherThreadHandsOverToTheNextFrame) {
    // Joining first makes sure the post has been handed over, so the empty trace below means that
    // it waits for a frame and not that the thread was late.
    std::thread([this] { MainThread::Post(Owner::Forever(), [this] { trace += "posted"; }); }).join();
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(trace, "posted");
}

TEST_F(WaitingTest, ASequencePlaysItsPartsInTurnAndCanBeCompletedEarly) {
    const auto node = Node::Create("node");
    // Append puts a part after those before it and Join starts one together with the last part, so
    // the move and the scale begin at once and the callback comes at 0.5 seconds.
    const Tween sequence = Sequence(node.Get())
                               .Append(TweenAnchoredPosition(node, {10, 0}, 0.5F).SetEase(Ease::Linear))
                               .Join(TweenScale(node, 2, 0.25F))
                               .AppendCallback([this] { trace += "halfway "; })
                               .Append(TweenAnchoredPosition(node, {10, 20}, 0.5F).SetEase(Ease::Linear))
                               .OnComplete(node.Get(), [this] { trace += "done"; });
    RunFrames(15);
    // At 15 frames, or 0.25 seconds, the move is half done and the shorter scale has just
    // finished.
    EXPECT_NEAR(node->AnchoredPosition().x, 5, 1e-3);
    EXPECT_EQ(node->LocalScale().x, 2);
    RunFrames(30);
    // At 45 frames the second move is 0.25 seconds in, halfway from 0 to 20.
    EXPECT_LT(Distance(node->AnchoredPosition(), Vec2(10, 10)), 1e-3F);
    // Passing true jumps to the final pose and still runs OnComplete, hence the "done" below.
    sequence.Kill(true);
    EXPECT_EQ(node->AnchoredPosition(), Vec2(10, 20));
    EXPECT_EQ(trace, "halfway done");
}

TEST_F(WaitingTest, ALoopingTweenEndsSilentlyWithItsOwner) {
    const auto node = Node::Create("node");
    const Tween swing = TweenRotation(node, 30, 0.5F).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, true);
    RunFrames(50);
    // 50 frames are 0.5 seconds out and a third of a second back: 30 - 30 * 2 / 3 = 10.
    EXPECT_NEAR(node->LocalRotation(), 10, 1e-2);
    node->Destroy();
    RunFrames();
    EXPECT_FALSE(swing.IsPlaying());
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
