#pragma once

#include <string>
#include <vector>

#include "support/game/GameTest.h"

// The game, played up to the cabinet.
class CabinetGameTest : public GameTest {
protected:
    void ReachCabinet() { Play("until-reachable AgeQuestionWindow/noButton\ntap AgeQuestionWindow/noButton"); }

    // The same, but neither the diary's random tasks nor the day's challenge will pay or open a window.
    void ReachQuietCabinet() {
        const std::string nothing = R"({"coins":0,"diamonds":0})";
        Play(R"(server answer /config/diary.json '{"simpleDiaryTaskPrise":)" + nothing +
             R"(,"diaryTaskWithProgressPrise":)" + nothing + R"(,"diaryTaskWithPreviewPrise":)" + nothing +
             R"(,"diaryTaskWithTagPrise":)" + nothing + "}'");
        ReachCabinet();
        Play("skip-challenge");
    }

    // Up to the cabinet from a save that holds plain dolls with these ids.
    void ReachCabinetWithDolls(const std::vector<int>& ids) {
        std::string dolls;
        for (const int id : ids) {
            dolls += (dolls.empty() ? "" : ",") + (R"({"id":)" + std::to_string(id) + "}");
        }
        Play(R"(write-file game/save.json '{"isNewVersionSave":true,"first_money_added":1,"dolls":[)" + dolls + "]}'");
        ReachCabinet();
    }
};
