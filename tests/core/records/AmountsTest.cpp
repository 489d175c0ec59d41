/*
 * Reads server documents with negative or huge amounts and checks what the game would pay or
 * charge. One helper for each kind of document parses the text, applies the game's own reading of
 * it and prints the amounts on one line. A single table then pairs documents with expected lines,
 * so a new case needs a row, and a new kind of document needs a helper as well.
 */
#include <fmt/core.h>

#include "core/records/FeatureItem.h"
#include "core/records/UpdatesData.h"
#include "engine/data/Record.h"
#include "events/module/config/ConfigTaskData.h"
#include "progression/diary/DiaryTaskManagerConfig.h"
#include "support/EngineTest.h"

namespace {

// What a document pays, as one line.
std::string EventPays(std::string_view text) {
    std::string paid;
    for (const events::TaskStageData& stage : engine::FromJson<events::ConfigTaskData>(text).Stages) {
        // The rewards of a stage are summed by item first, so negative entries and overflow are
        // tested in the sum as well as one by one. A bar closes each stage, which keeps a stage
        // that pays nothing visible.
        for (const events::RewardData& reward : events::SummedByItem(stage.Rewards)) {
            paid += fmt::format("{}={} ", reward.ItemId, reward.Quantity);
        }
        paid += "| ";
    }
    return paid;
}

std::string ContestPays(std::string_view text) {
    const core::ContestData contest = engine::FromJson<core::UpdatesData>(text).contestData;
    std::string paid = fmt::format("take part {} {}, like {}, dislike {}", contest.takePartPrice,
                                   contest.takePartPriceWithEffect, contest.likeWorth, contest.dislikeCost);
    for (const core::ContestantsRangeGroup& group : contest.contestantsRangeGroups) {
        paid += fmt::format(", from {}: {} {}", group.startPlace, group.rewardData.coins, group.rewardData.diamonds);
    }
    if (const auto& other = contest.alternativeRewardIfHasItem)
        paid += fmt::format(", or {} {}", other->coins, other->diamonds);
    return paid;
}

std::string DiaryPays(std::string_view text) {
    const auto config = engine::FromJson<progression::DiaryTaskManagerConfig>(text);
    return fmt::format("{} {}, all {} {}", config.simpleDiaryTaskPrise.coins, config.simpleDiaryTaskPrise.diamonds,
                       config.diaryTaskPriseForAllDollTasks.coins, config.diaryTaskPriseForAllDollTasks.diamonds);
}

std::string ItemsCost(std::string_view text) {
    core::FeatureItem bought = engine::FromJson<core::FeatureItem>(R"({"category": "10", "id": "102", "price": 8})");
    // Redefinitions find their item by name, made of category and id. The name is set by hand
    // here, as is the amount of the second item.
    bought.name = "10_102";
    core::FeatureItem fed = engine::FromJson<core::FeatureItem>(R"({"category": "f1", "id": "001", "price": -7})");
    fed.name = "f1_001";
    fed.amount = 20;
    // The items are copies, so the results have to be read from this list and not from bought or
    // fed.
    const std::vector items{std::make_shared<core::FeatureItem>(bought), std::make_shared<core::FeatureItem>(fed)};
    engine::FromJson<core::UpdatesData>(text).ApplyRedefinitions(items);
    return fmt::format("{} {} {}", items[0]->price, items[1]->price, items[1]->amount);
}

// A server may name any number, but no amount that it names may take from the player: a negative one counts as
// nothing, and the rest of the document still counts.
TEST(AmountsTest, ANegativeAmountFromAServerGivesNothingAndTakesNothing) {
    struct Case {
        std::string_view what;
        std::function<std::string(std::string_view)> pays;
        std::string_view document;
        std::string_view expected;
    };
    // In the event case, coins of -100000 and the lowest int count as nothing and do not eat into
    // the 3 diamonds, while the largest int plus 9 stays at the largest int. In the item case a
    // negative redefinition is ignored and not read as zero: the price stays 8 and the amount 20.
    // The 0 between them comes from the second item's own price of -7.
    const Case cases[] = {
        {"event stage", EventPays, R"({"Stages": [
            {"MaxValue": 1, "Rewards": [{"ItemId": "coin", "Quantity": -100000}, {"ItemId": "diamond", "Quantity": 3},
                {"ItemId": "coin", "Quantity": -2147483648}, {"ItemId": "hat", "Quantity": -1}]},
            {"MaxValue": 2, "Rewards": [{"ItemId": "coin", "Quantity": 2147483647}, {"ItemId": "coin", "Quantity": 9}]}]})",
         "diamond=3 | coin=2147483647 | "},
        {"contest", ContestPays, R"({"contestData": {"takePartPrice": -50, "takePartPriceWithEffect": -2147483648,
            "likeWorth": -10, "dislikeCost": -1, "alternativeRewardIfHasItem": {"coins": -100, "diamonds": 5},
            "contestantsRangeGroups": [{"startPlace": 1, "rewardData": {"coins": 500, "diamonds": -30}},
                                       {"startPlace": 4, "rewardData": {"coins": -250, "diamonds": 15}}]}})",
         "take part 0 0, like 0, dislike 0, from 1: 500 0, from 4: 0 15, or 0 5"},
        {"diary", DiaryPays,
         R"({"simpleDiaryTaskPrise": {"coins": -15, "diamonds": 1}, "diaryTaskPriseForAllDollTasks": {"coins": 40,
            "diamonds": -2147483648}})",
         "0 1, all 40 0"},
        {"item price", ItemsCost,
         R"({"redefinitions": [{"name": "10_102", "price": -100000}, {"name": "f1_001", "amount": -5}]})", "8 0 20"},
    };
    for (const Case& test : cases) {
        // The name of the case is printed on failure, since every row is checked by this same
        // line.
        EXPECT_EQ(test.pays(test.document), test.expected) << test.what;
    }
}

}  // namespace
