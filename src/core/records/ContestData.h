#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Describe.h"

namespace core {

// A prize of the weekly contest. A negative amount gives nothing.
struct RewardData {
    int coins = 0;
    int diamonds = 0;
    bool giveRandomItem = false;

    void OnAfterDeserialize();
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (coins, diamonds, giveRandomItem))

// The places from `startPlace` up to where the next group begins, which all win the same.
struct ContestantsRangeGroup {
    int startPlace = 0;
    core::RewardData rewardData;
    std::string localeKey;

    int StartPlace() const { return startPlace; }
    const core::RewardData& RewardData() const { return rewardData; }
    const std::string& LocaleKey() const { return localeKey; }
};
BOOST_DESCRIBE_STRUCT(ContestantsRangeGroup, (), (startPlace, rewardData, localeKey))

struct ContestCrossPromoData {
    std::string PackageName;
    std::string pictureURL;
    std::string URL;
    std::string Payload;
    std::string text;
    std::string platform;
};
BOOST_DESCRIBE_STRUCT(ContestCrossPromoData, (), (PackageName, pictureURL, URL, Payload, text, platform))

struct SpecialcontestData {
    int contestNumber = 0;
    std::string buttonIconPicture;
    std::string backgroundPicture;
};
BOOST_DESCRIBE_STRUCT(SpecialcontestData, (), (contestNumber, buttonIconPicture, backgroundPicture))

// The weekly contest's rules and prizes, as the server sets them. A negative amount of coins counts as none.
struct ContestData {
    bool enabled = false;
    int leaderBoardLength = 10;
    int pairNumberInCycle = 5;  // At least 1.
    int takePartPrice = 50;     // Coins for the week's first doll.
    int takePartPriceWithEffect = 250;
    std::optional<RewardData> reward1;
    std::optional<RewardData> reward2;
    std::optional<RewardData> reward3;
    std::optional<RewardData> alternativeRewardIfHasItem;
    std::vector<ContestCrossPromoData> crossPromos;
    int dislikeCost = 1;
    int likeWorth = 10;  // Coins for a whole voting cycle.
    int leaderBoardLastLength = 10;
    float contestantWithEffectWeight = 2;
    bool trickUser = false;  // Shown scores are raised by `addScoreToAllContestants`.
    int addScoreToAllContestants = 0;
    bool itemsRewardEnabled = true;
    std::vector<ContestantsRangeGroup> contestantsRangeGroups;  // The best places first.

    // A contest without prizes cannot be held.
    bool CanBeHeld() const { return enabled && !contestantsRangeGroups.empty(); }

    // Null for a place before the first group.
    const ContestantsRangeGroup* GroupOf(int place) const;

    void OnAfterDeserialize();
};
BOOST_DESCRIBE_STRUCT(ContestData, (),
                      (enabled, leaderBoardLength, pairNumberInCycle, takePartPrice, takePartPriceWithEffect, reward1,
                       reward2, reward3, alternativeRewardIfHasItem, crossPromos, dislikeCost, likeWorth,
                       leaderBoardLastLength, contestantWithEffectWeight, trickUser, addScoreToAllContestants,
                       itemsRewardEnabled, contestantsRangeGroups))

}  // namespace core
