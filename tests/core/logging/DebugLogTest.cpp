/*
 * Checks which messages reach the error log, depending on the global switch, on classes silenced
 * by name and on the kind of call.
 */
#include "core/logging/DebugLog.h"

#include "support/SceneTest.h"

namespace core {
namespace {

using DebugLogTest = SceneTest;

TEST_F(DebugLogTest, PrintsOnlyWhenSwitchedOnAndForClassesThatAreNotSilenced) {
    DebugLog::LogError("off");
    DebugLog::SetEnable(true);
    {
        // Silences the class for as long as this object lives, so the block's end lifts it.
        const LogsEnabledAttribute quiet("DebugLogTest", false);
        DebugLog::LogErrorFormat("silenced {0}", 1);
    }
    const LogsEnabledAttribute quietNeighbour("Neighbour", false);
    // LogError takes its text as it is, so braces are not read as places to fill.
    DebugLog::LogError("{as it is}");
    DebugLog::LogErrorFormat("{1} {0}", 1, "on");
    DebugLog::SetEnable(false);
    EXPECT_THAT(errors, testing::ElementsAre("{as it is}", "on 1"));
}

}  // namespace
}  // namespace core
