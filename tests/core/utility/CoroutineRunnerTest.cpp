/*
 * Hands work to the runner from a second thread and with a delay, and reads from the trace when
 * each piece ran.
 */
#include "core/utility/CoroutineRunner.h"

#include <thread>

#include "support/SceneTest.h"

namespace core {
namespace {

using CoroutineRunnerTest = SceneTest;

TEST_F(CoroutineRunnerTest, WorkFromAnotherThreadRunsInOrderWithinAFrameAndDelayedWorkLater) {
    CoroutineRunner& runner = *CoroutineRunner::Instance();
    runner.StartDelayedAction(1, 7, [this](int id) { trace += std::to_string(id); });
    std::thread([&] {
        // b joins the queue only while the outer action runs, behind a, but still within that
        // frame.
        runner.Enqueue([&] { runner.Enqueue([this] { trace += "b"; }); });
        runner.Enqueue([this] { trace += "a"; });
    }).join();
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(trace, "ab");
    RunFrames(61);
    EXPECT_EQ(trace, "ab7");
}

}  // namespace
}  // namespace core
