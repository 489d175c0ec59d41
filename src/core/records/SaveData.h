#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Describe.h"

namespace core {

struct AdditionalDollData;
struct DollData;

// The player's progress, as save.json holds it. Whoever changes it calls GManager::Save. Dates are texts for
// DateTime::Parse, and no entry of a list is null.
struct SaveData {
    static constexpr int FIRST_MONEY = 50;
    static constexpr const char* NEVER = "0001-01-01 00:00:00";

    int unlockedDollSlotsCount = 1;
    int challengesCompletedForCurrentOpeningSlot = 0;
    int lastChallengesProgressSeenByUser = 0;
    int lastUnlockedDollSlotsCountSeen = 1;
    int lastPaidForContestSendWeekId = 0;
    std::vector<std::shared_ptr<DollData>> dolls;
    std::vector<std::shared_ptr<AdditionalDollData>> additions;
    std::vector<std::string> gottenItems;  // Bought with diamonds, or delivered.
    std::string nextRewardVideoTime = NEVER;
    std::string lastGottenDailyRewardTime = NEVER;
    int dailyRewardSequence = 0;
    std::string lastGottenDailyChallengeRewardTime = NEVER;
    std::string lastGeneratedDailyChallengeRewardTime = NEVER;
    int currentDailyChallenge = 0;
    std::string currentDailyChallengeOptionString;
    int currentDailyChallengeOptionInt = 0;
    int currentDailyChallengeProgress = 0;
    bool freePetGotten = false;
    int money = FIRST_MONEY;
    int diamonds = 40;
    int freePetTokens = 2;
    int first_money_added = 0;
    bool isNewVersionSave = false;
    std::vector<std::string> paidPrizes;  // Kept by PrizeJournal.

    // Null for a doll that has no care record yet.
    std::shared_ptr<AdditionalDollData> GetAdditionalData(int id) const;

    // Numbers the dolls of an old save by their places; previews and care records follow. True when it did, and the
    // record needs saving.
    bool PatchSaveIfRequired();

    void OnAfterDeserialize();
};
BOOST_DESCRIBE_STRUCT(SaveData, (),
                      (unlockedDollSlotsCount, challengesCompletedForCurrentOpeningSlot,
                       lastChallengesProgressSeenByUser, lastUnlockedDollSlotsCountSeen, lastPaidForContestSendWeekId,
                       dolls, additions, gottenItems, nextRewardVideoTime, lastGottenDailyRewardTime,
                       dailyRewardSequence, lastGottenDailyChallengeRewardTime, lastGeneratedDailyChallengeRewardTime,
                       currentDailyChallenge, currentDailyChallengeOptionString, currentDailyChallengeOptionInt,
                       currentDailyChallengeProgress, freePetGotten, money, diamonds, freePetTokens, first_money_added,
                       isNewVersionSave, paidPrizes))

}  // namespace core
