#pragma once

#include <string>
#include <vector>

#include "support/game/GameTest.h"

// The game, played up to the cabinet.
class CabinetGameTest : public GameTest {
protected:
    void ReachCabinet() { Play(Steps("start")); }

    // The same, but neither the diary's random tasks nor the day's challenge will pay or open a window.
    void ReachQuietCabinet() {
        Play(Steps("no-diary-prizes"));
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
