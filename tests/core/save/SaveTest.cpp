/*
 * Plants saves, copies and previews in the data folder, then checks what the game or SaveFile
 * makes of them. Files must be planted before Start, which loads them; afterwards Stored reads the
 * disk again, so a test can compare the running game with what was kept. Some tests use SaveFile
 * alone, without starting the game, to look at how save.json and its copy save.json.bak stand in
 * for each other.
 */
#include "core/records/AdditionalDollData.h"
#include "core/records/DollData.h"
#include "core/save/DollPreviews.h"
#include "core/save/SaveFile.h"
#include "engine/data/Record.h"
#include "support/Present.h"
#include "support/game/StartedGameTest.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>

namespace {

using namespace core;
using engine::Files;

class SaveTest : public StartedGameTest {
protected:
    // Replaces save.json alone. Unlike SaveFile::Write, it leaves the copy beside it as it was,
    // which lets a test give the two different contents.
    static void WriteSave(std::string_view text) { Files::Replace(InData("save.json"), text); }
    // Reading can change the disk: when only the copy is good, it is put back in the save's place.
    static SaveData Stored() { return Present(SaveFile(InData("save.json")).Read(), "The save"); }
    // The side length marks the picture, so a sprite's width later tells which file it came from.
    static void WritePreview(int id, int side) { DollPreviews::Write(id, engine::Picture(side, side).EncodePng()); }
};

TEST_F(SaveTest, AnOldSaveIsRenumberedWithItsPreviewsAndCareRecords) {
    // Without isNewVersionSave the dolls are numbered by position: 2 becomes 0, 0 becomes 1 and 9
    // becomes 2. Care records and previews must follow, so 12 ends at doll 0 and 10 at doll 1.
    // Moving preview 2 straight to 0 would overwrite the one that doll 1 still needs. No preview
    // was stored for 9, so the last doll is not loaded.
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
    // The 7 stored plus a first gift of 50, given because first_money_added is not set.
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
    // The null doll is dropped, and first_money_added keeps the gift of 50 from being paid again.
    WriteSave(R"({"money":7,"first_money_added":1,"isNewVersionSave":true,"dolls":[null,{"id":0,"dollname":"Mia"}]})");
    DollPreviews::Write(0, "not a picture");
    Start();
    ASSERT_EQ(Game().saveData.dolls.size(), 1U);
    EXPECT_EQ(Game().saveData.dolls[0]->dollname, "Mia");
    EXPECT_FALSE(Game().saveData.dolls[0]->loaded);
    EXPECT_EQ(Game().Money(), 7);
}

TEST_F(SaveTest, NamesOutlastThePreferencesAndNumbersStayInRange) {
    // The first gift of 50 is still due here, but only 7 more fit in an int, so the balance stops
    // at the maximum instead of wrapping round. The negative diamonds are raised to 0.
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
    // The closing brace is missing, as in a file cut short. The copy still holds 99.
    WriteSave(R"({"diamonds":9)");
    Start();
    EXPECT_EQ(Game().Diamonds(), 99);
    EXPECT_EQ(Files::Read(InData("save.json.damaged")), R"({"diamonds":9)");
}

TEST_F(SaveTest, ARecoveryThatWasCutShortIsFinished) {
    SaveFile(InData("save.json")).Write({.diamonds = 99});
    // Leaves things as if a recovery had stopped after the save was moved away and before the copy
    // replaced it.
    Files::MoveAside(InData("save.json"));
    EXPECT_EQ(Stored().diamonds, 99);
    EXPECT_EQ(Files::Read(InData("save.json.bak")), Files::Read(InData("save.json")));
}

// Anything in the save's place that the game did not write there is no save: the copy takes over, and no save is made
// over a copy that was not loaded.
TEST_F(SaveTest, TheCopyTakesOverFromASaveThatIsMissingNoFileOrFarTooLarge) {
    const std::string save = InData("save.json");
    // Valid JSON followed by 20 MiB of spaces, so it is the size and not the syntax that rules it
    // out. Had it been read, the diamonds would be 9.
    const std::string tooLarge = R"({"diamonds":9})" + std::string(std::size_t{20} << 20U, ' ');
    // The kind of file has to be checked before reading: opening a pipe that has no writer would
    // block, and /dev/zero never ends.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing", [] {}},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); }},
        {"a link to a device", [&] { ASSERT_EQ(symlink("/dev/zero", save.c_str()), 0); }},
        {"a dangling link", [&] { ASSERT_EQ(symlink("nowhere.json", save.c_str()), 0); }},
        {"far too large", [&] { WriteSave(tooLarge); }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        // Clears what the last round left. Removing a link takes away the link itself, not what it
        // points to.
        for (const auto& entry : std::filesystem::directory_iterator(Files::PersistentData())) {
            if (!entry.is_directory()) {
                std::filesystem::remove(entry.path());
            }
        }
        SaveFile(save).Write({.diamonds = 99});
        Files::Delete(save);
        spoil();

        SaveFile file(save);
        EXPECT_EQ(Present(file.Read(), "The copy").diamonds, 99);
        file.Write({.diamonds = 98});
        EXPECT_EQ(Stored().diamonds, 98);
        EXPECT_EQ(Files::Read(save + ".bak"), Files::Read(save));
    }
    // This file is left by the last case, since every round begins by clearing the folder. A case
    // added after it would remove the file.
    EXPECT_EQ(Files::Read(save + ".damaged"), tooLarge);
}

// The files that keep something for each doll are sized for as many dolls as the save can hold.
TEST(SaveSizeTest, NoDollTakesLessOfTheSaveThanTheOtherFilesAllowFor) {
    const auto bare = [] {
        return std::make_shared<DollData>(DollData{.skinColor{}, .dollname = "M", .petname = "T"});
    };
    // Subtracting the two sizes cancels what surrounds the list and leaves one more doll with its
    // comma. If SMALLEST_DOLL_BYTES were above that, a save could hold more dolls than the other
    // files are sized for.
    const SaveData one{.dolls = {bare()}};
    const SaveData two{.dolls = {bare(), bare()}};
    EXPECT_GE(engine::ToJson(two).size() - engine::ToJson(one).size(), SaveFile::SMALLEST_DOLL_BYTES);
}

TEST_F(SaveTest, AGameWhoseSaveWentMissingGoesOnWithItsDolls) {
    SaveFile(InData("save.json"))
        .Write({.dolls = {std::make_shared<DollData>(DollData{.id = 0}), std::make_shared<DollData>(DollData{.id = 1})},
                .isNewVersionSave = true});
    Files::Delete(InData("save.json"));
    Start();
    EXPECT_EQ(Game().saveData.dolls.size(), 2U);
    EXPECT_EQ(Stored().dolls.size(), 2U);
}

TEST_F(SaveTest, WithNeitherSaveNorCopyANewGameBegins) {
    SaveFile(InData("save.json")).Write({.diamonds = 99});
    Files::Delete(InData("save.json"));
    Files::Delete(InData("save.json.bak"));
    EXPECT_FALSE(SaveFile(InData("save.json")).Read());
}

TEST_F(SaveTest, WithoutAGoodCopyANewGameBegins) {
    WriteSave("");
    // An array is valid JSON but no save, so the copy is set aside just as the empty save is.
    Files::Replace(InData("save.json.bak"), "[]");
    Start();
    EXPECT_EQ(Stored().dolls.size(), 1U);
    EXPECT_TRUE(Files::Exists(InData("save.json.damaged")));
    EXPECT_EQ(Files::Read(InData("save.json.bak.damaged")), "[]");
}

TEST_F(SaveTest, NothingIsSavedBeforeTheSaveIsLoaded) {
    WriteSave(R"({"diamonds":99})");
    Launch();
    // Were this to write, the data of a game that has not loaded yet would replace the 99
    // diamonds.
    Game().Save();
    Start();
    EXPECT_EQ(Game().Diamonds(), 99);
}

TEST_F(SaveTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
    // A folder that is not empty now bears the save's name, so no file can take its place.
    Files::CreateFolder(InData("save.json/in-the-way"));
    Play("allow-errors save.json");
    Start();
    Play("expect-error save.json");
    EXPECT_EQ(Game().Money(), 50);
}

TEST_F(SaveTest, BalancesAreReportedAtMostEveryFiveSecondsAndADroppedReportStaysDropped) {
    // The handler keeps its own reference to the counter and may raise it while the test reads it.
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
    // The money is reported at once and the diamonds, following within five seconds, are dropped.
    // Waiting six seconds shows that they are not sent late.
    Game().SetMoney(70);
    Game().SetDiamonds(9);
    Play("wait 6");
    EXPECT_EQ(*reports, 1);
    // Setting the same value again is enough for a report once the five seconds are over.
    Game().SetDiamonds(9);
    Play("wait 0.5");
    EXPECT_EQ(*reports, 2);
}

TEST_F(SaveTest, RemovingADollTakesItsPreviewAndStopsItsPetsHunger) {
    WriteSave(R"({"isNewVersionSave":true,"unlockedDollSlotsCount":2,"dolls":[{"id":0},{"id":1}],
                  "additions":[{"id":1,"lastHungerTimeCheck":5}]})");
    WritePreview(1, 4);
    Start();
    // A doll that is not in the list removes nothing.
    Game().RemoveDollDada(std::make_shared<DollData>());
    Game().RemoveDollDada(Game().saveData.dolls[1]);
    ASSERT_EQ(Stored().dolls.size(), 1U);
    EXPECT_EQ(Stored().dolls[0]->id, 0);
    // The care record itself stays; only its time is cleared, from 5 to 0.
    EXPECT_EQ(Stored().GetAdditionalData(1)->lastHungerTimeCheck, 0);
    EXPECT_FALSE(Files::Exists(DollPreviews::PathOf(1)));
}

}  // namespace
