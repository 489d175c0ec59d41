#include "core/records/AdditionalDollData.h"
#include "core/records/DollData.h"
#include "core/save/DollPreviews.h"
#include "core/save/SaveFile.h"
#include "support/Present.h"
#include "support/game/StartedGameTest.h"

#include <atomic>

namespace {

using namespace core;
using engine::Files;

class SaveTest : public StartedGameTest {
protected:
    static void WriteSave(std::string_view text) { Files::Replace(InData("save.json"), text); }
    static SaveData Stored() { return Present(SaveFile(InData("save.json")).Read(), "The save"); }
    static void WritePreview(int id, int side) { DollPreviews::Write(id, engine::Picture(side, side).EncodePng()); }
};

TEST_F(SaveTest, AnOldSaveIsRenumberedWithItsPreviewsAndCareRecords) {
    WriteSave(R"({"money":7,"dolls":[{"id":2},{"id":0},{"id":9}],
                  "additions":[{"id":1,"lastHungerValue":11},{"id":0,"lastHungerValue":10},{"id":2,"lastHungerValue":12}]})");
    WritePreview(2, 12);
    WritePreview(0, 10);
    WritePreview(1, 11);
    Start();

    const SaveData stored = Stored();
    EXPECT_EQ(stored.dolls.back()->id, 2);
    EXPECT_NE(stored.dolls.back()->dollname, DollData().dollname);
    EXPECT_EQ(stored.unlockedDollSlotsCount, 3);
    EXPECT_EQ(stored.money, 57);
    EXPECT_EQ(stored.GetAdditionalData(0)->lastHungerValue, 12);
    EXPECT_EQ(stored.GetAdditionalData(1)->lastHungerValue, 10);
    EXPECT_EQ(Game().saveData.dolls[0]->sprite.Size().x, 12);
    EXPECT_EQ(Game().saveData.dolls[1]->sprite.Size().x, 10);
    EXPECT_FALSE(Game().saveData.dolls[2]->loaded);
    EXPECT_TRUE(Files::Exists(InData("previews/1.pngtmp")));
}

TEST_F(SaveTest, ACurrentSaveLoadsAsItIsThoughAPreviewIsDamaged) {
    engine::Preferences::SetInt("names_gotten", 1);
    WriteSave(R"({"money":7,"first_money_added":1,"isNewVersionSave":true,"dolls":[null,{"id":0,"dollname":"Mia"}]})");
    DollPreviews::Write(0, "not a picture");
    Start();
    ASSERT_EQ(Game().saveData.dolls.size(), 1U);
    EXPECT_EQ(Game().saveData.dolls[0]->dollname, "Mia");
    EXPECT_FALSE(Game().saveData.dolls[0]->loaded);
    EXPECT_EQ(Game().Money(), 7);
}

TEST_F(SaveTest, NamesOutlastThePreferencesAndNumbersStayInRange) {
    WriteSave(R"({"money":2147483640,"diamonds":-5,"isNewVersionSave":true,"unlockedDollSlotsCount":2147483647,
                  "dolls":[{"id":0,"dollname":"Mia"},{"id":1},{"id":2}]})");
    Start();
    EXPECT_EQ(Stored().dolls[0]->dollname, "Mia");
    EXPECT_EQ(Game().Money(), std::numeric_limits<int>::max());
    EXPECT_EQ(Game().Diamonds(), 0);
    Game().AddDiamonds(-1);
    EXPECT_EQ(Game().Diamonds(), 0);
}

TEST_F(SaveTest, ADamagedSaveIsSetAsideAndItsCopyTakesOver) {
    SaveFile(InData("save.json")).Write({.diamonds = 99, .isNewVersionSave = true});
    WriteSave(R"({"diamonds":9)");
    Start();
    EXPECT_EQ(Game().Diamonds(), 99);
    EXPECT_EQ(Files::Read(InData("save.json.damaged")), R"({"diamonds":9)");
}

TEST_F(SaveTest, ARecoveryThatWasCutShortIsFinishedButADeletedSaveStaysDeleted) {
    SaveFile(InData("save.json")).Write({.diamonds = 99});
    Files::MoveAside(InData("save.json"));
    EXPECT_EQ(Stored().diamonds, 99);

    Files::Delete(InData("save.json.damaged"));
    EXPECT_EQ(Stored().diamonds, 99);
    Files::Delete(InData("save.json"));
    EXPECT_FALSE(SaveFile(InData("save.json")).Read());
}

TEST_F(SaveTest, WithoutAGoodCopyANewGameBegins) {
    WriteSave("");
    Files::Replace(InData("save.json.bak"), "[]");
    Start();
    EXPECT_EQ(Stored().dolls.size(), 1U);
    EXPECT_TRUE(Files::Exists(InData("save.json.damaged")));
    EXPECT_EQ(Files::Read(InData("save.json.bak.damaged")), "[]");
}

TEST_F(SaveTest, NothingIsSavedBeforeTheSaveIsLoaded) {
    WriteSave(R"({"diamonds":99})");
    Launch();
    Game().Save();
    Start();
    EXPECT_EQ(Game().Diamonds(), 99);
}

TEST_F(SaveTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
    Files::CreateFolder(InData("save.json/in-the-way"));
    Play("allow-errors save.json");
    Start();
    Play("expect-error save.json");
    EXPECT_EQ(Game().Money(), 50);
}

TEST_F(SaveTest, BalancesAreReportedAtMostEveryFiveSecondsAndADroppedReportStaysDropped) {
    const auto reports = std::make_shared<std::atomic<int>>();
    Server().Override().Answer("/pimbo-dolls/contest/*", [reports](const server::Request& request) {
        *reports += request.Field("coins") && request.Field("diamonds") ? 1 : 0;
        return std::nullopt;
    });
    Start();
    Play("wait 6");
    *reports = 0;
    Game().SetPetTokens(1);
    Play("wait 0.5");
    EXPECT_EQ(*reports, 0);
    Game().SetMoney(70);
    Game().SetDiamonds(9);
    Play("wait 6");
    EXPECT_EQ(*reports, 1);
    Game().SetDiamonds(9);
    Play("wait 0.5");
    EXPECT_EQ(*reports, 2);
}

TEST_F(SaveTest, RemovingADollTakesItsPreviewAndStopsItsPetsHunger) {
    WriteSave(R"({"isNewVersionSave":true,"unlockedDollSlotsCount":2,"dolls":[{"id":0},{"id":1}],
                  "additions":[{"id":1,"lastHungerTimeCheck":5}]})");
    WritePreview(1, 4);
    Start();
    Game().RemoveDollDada(std::make_shared<DollData>());
    Game().RemoveDollDada(Game().saveData.dolls[1]);
    ASSERT_EQ(Stored().dolls.size(), 1U);
    EXPECT_EQ(Stored().dolls[0]->id, 0);
    EXPECT_EQ(Stored().GetAdditionalData(1)->lastHungerTimeCheck, 0);
    EXPECT_FALSE(Files::Exists(DollPreviews::PathOf(1)));
}

}  // namespace
