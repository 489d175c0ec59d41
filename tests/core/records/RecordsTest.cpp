/*
 * Parses or edits small records and checks what they answer afterwards, mostly at the edges:
 * malformed lines, null entries, unknown words and numbers out of range. The DollData tests that
 * need a launched or playing game use the game fixture. The others go straight from JSON text to a
 * record, so they need no set-up and share no state.
 */
#include "core/records/ContentUpdate.h"
#include "core/records/DollData.h"
#include "core/records/UpdatesData.h"
#include "engine/data/Record.h"
#include "support/game/GameTest.h"

namespace {

using namespace core;
using engine::Color;
using testing::ElementsAre;

using DollDataTest = GameTest;

TEST_F(DollDataTest, ALookAppliesTheLinesThatMakeSense) {
    Launch();
    std::set<std::string> hairs;
    DollData doll;
    // Each round picks one of the three hairs by chance. With even odds, fifty rounds miss one of
    // them about once in two hundred million runs.
    for (int round = 0; round < 50; ++round) {
        // Blank lines, stray spaces and the carriage return are tolerated. The last two lines name
        // no usable colour, so they add nothing to optionColors.
        doll.SetDollConfiguration(
            "02_001|002|003\r\n\n 09_006_v_2 \nnonsense\ncolor|skin|#FF0000\ncolor|09_006|#0000FF\n"
            "color|02_001\ncolor|02_002|none");
        hairs.insert(doll.GetValueByCategory("02"));
    }
    EXPECT_THAT(hairs, ElementsAre("001", "002", "003"));
    // The same doll takes the look fifty times and still has one feature per category, so a new
    // value replaces the old one.
    EXPECT_EQ(doll.features.size(), 2U);
    // Only the first underscore parts the category from the value, which may hold more of them.
    EXPECT_EQ(doll.GetValueByCategory("09"), "006_v_2");
    EXPECT_EQ(doll.skinColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(doll.optionColors.size(), 1U);
    EXPECT_EQ(doll.GetColorByName("09_006"), (Color{0, 0, 1, 1}));

    EXPECT_FALSE(doll.HavePet());
    doll.SetDefaultPet();
    EXPECT_TRUE(doll.HavePet());
    doll.SetValueToCategory("p01", "none");
    EXPECT_FALSE(doll.HavePet());
}

TEST_F(DollDataTest, ACloneHashesLikeItsSourceUntilItIsEdited) {
    Play("until AgeQuestionWindow");
    DollData doll;
    doll.SetAdditionToName("09_001", "13_001");
    doll.SetAdditionToName("09_001", "12_001");
    // An addition displaces the one of its own category: 13_002 takes the place of 13_001, while
    // 12_001 stays.
    doll.SetAdditionToName("09_001", "13_002");
    doll.SetAdditionToName("10_001", "11_001");
    doll.RemoveAdditionFromName("10_001", "11_");
    EXPECT_THAT(doll.GetAdditionsByName("09_001"), ElementsAre("12_001", "13_002"));

    DollData clone = doll.Clone();
    EXPECT_EQ(clone.GetHashString(), doll.GetHashString());
    doll.Set(clone);
    // Only the clone is edited after Set. If the two shared their colours, the doll would change
    // too and the hashes would still agree.
    clone.SetColorToCategory("02", Color::GRAY);
    EXPECT_NE(clone.GetHashString(), doll.GetHashString());
}

TEST(RecordsTest, ADollKeepsItsStoredForm) {
    // The comparison is of whole text, so key order counts too. The colour parts are exact binary
    // fractions and print back unchanged.
    const std::string stored =
        R"({"id":3,"skinColor":{"r":0.5,"g":0.25,"b":0.75,"a":0.5},"effectId":"stars",)"
        R"("features":[{"category":"02","id":"001"}],"featureColors":[],"optionColors":[],)"
        R"("optionsWithAdditions":[{"name":"02_001","list":["03_001"]}],"dollname":"Mia","petname":"Bo"})";
    EXPECT_EQ(engine::ToJson(engine::FromJson<DollData>(stored)), stored);
}

TEST(RecordsTest, CatalogueKeysBeginWithACyrillicLetter) {
    const auto update = engine::FromJson<ContentUpdate>(
        "{\"items\":[null,{\"name\":\"09_101\",\"\u0441omplementaryFeatureItems\":[\"13_101\"]}],"
        "\"categories\":[{\"\u0441olorable\":true},{\"colorable\":true}]}");
    EXPECT_THAT(update.GetItem("09_101")->complementaryFeatureItems, ElementsAre("13_101"));
    EXPECT_TRUE(update.categories[0]->colorable);
    EXPECT_FALSE(update.categories[1]->colorable);
}

TEST(RecordsTest, ARedefinitionChangesOnlyWhatItNames) {
    const auto items = engine::FromJson<FeatureItemList>(
        R"({"items":[{"name":"a","amount":7},{"name":"b","accessType":1,"price":3}]})");
    // Item b keeps its access type because "stolen" is no known one, and entries with an unknown
    // name or none are passed over.
    engine::FromJson<UpdatesData>(R"({"redefinitions":[{"name":"a","accessType":"diamonds","price":10},
        {"name":"b","accessType":"stolen"},{"name":"missing","price":1},{"price":1}]})")
        .ApplyRedefinitions(items.items);
    const auto terms = [](const FeatureItem& item) { return std::tuple(item.accessType, item.price, item.amount); };
    EXPECT_EQ(terms(*items.items[0]), std::tuple(FeatureItemAccessType::Diamonds, 10, 7));
    EXPECT_EQ(terms(*items.items[1]), std::tuple(FeatureItemAccessType::Delivery, 3, 0));
}

TEST(RecordsTest, APlaceBelongsToTheLastGroupThatBeginsAtOrBeforeIt) {
    // The groups are out of order and two begin at 4, where the later one listed wins. Place 10 is
    // still theirs, as the next begins at 11.
    const auto contest = engine::FromJson<ContestData>(R"({"enabled":true,"pairNumberInCycle":0,
        "contestantsRangeGroups":[{"startPlace":11,"localeKey":"rest"},{"startPlace":1,"localeKey":"top"},
                                  {"startPlace":4,"localeKey":"early"},{"startPlace":4,"localeKey":"late"}]})");
    for (const auto& [place, key] : {std::pair(3, "top"), {4, "late"}, {10, "late"}, {250, "rest"}}) {
        EXPECT_EQ(contest.GroupOf(place)->LocaleKey(), key);
    }
    EXPECT_EQ(contest.GroupOf(0), nullptr);
    // The stored 0 is raised to 1.
    EXPECT_EQ(contest.pairNumberInCycle, 1);
    EXPECT_FALSE(contest.alternativeRewardIfHasItem);
    EXPECT_TRUE(contest.CanBeHeld());
    EXPECT_FALSE(engine::FromJson<ContestData>(R"({"enabled":true})").CanBeHeld());
}

}  // namespace
