/*
 * Checks the cabinet, the wall of shelves where each saved doll has a place: first the pure rules
 * for tiles and slot prices, then the running game. Tests write a save, reach the cabinet, act
 * through scripted taps, holds and drags, and read the result from the scene, the save file or the
 * managers. A doll's id is the index of her place, so the ids in a save decide where dolls stand
 * and where gaps are left. Pets, diaries, contests and preview pictures are checked through the
 * same places.
 */
#include <algorithm>
#include <functional>
#include <numeric>

#include "contests/weekly/ContestManager.h"
#include "contests/weekly/SendDollToContestWindow.h"
#include "core/game/GManager.h"
#include "core/localization/LanguagesData.h"
#include "core/localization/LocalizationManager.h"
#include "core/records/DollData.h"
#include "core/save/DollPreviews.h"
#include "dressup/cabinet/CabinetManager.h"
#include "dressup/cabinet/CabinetScrollView.h"
#include "dressup/cabinet/DollPlace.h"
#include "dressup/cabinet/DollSlotsManager.h"
#include "dressup/cabinet/PlaceRules.h"
#include "dressup/editor/DollEditorManager.h"
#include "drive/Sight.h"
#include "engine/assets/Resources.h"
#include "engine/data/Preferences.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"
#include "engine/render/Screen.h"
#include "progression/pets/Tamagotchi.h"
#include "support/Present.h"
#include "support/game/CabinetGameTest.h"
#include "support/game/DiaryGameTest.h"

namespace dressup {
namespace {

using core::Game;

std::vector<int> FirstIds(int count) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

TEST(PlaceRules, TilesComeAtTheirFrequencyAndAlwaysLeaveRoomForDolls) {
    // The index passed in counts tiles as well as dolls. With frequency 4, tiles fall at indexes 4
    // and 8, so only three dolls stand between them. Frequency 1 gives the same wall as 2, since a
    // tile at every index would leave no room for dolls, and 0 gives no tiles.
    const std::pair<int, std::string> cases[] = {
        {4, "....T...T"}, {2, "..T.T.T.T"}, {1, "..T.T.T.T"}, {0, "........."}};
    for (const auto& [frequency, expected] : cases) {
        std::string wall;
        while (wall.size() < expected.size()) {
            wall += IsTileDue(static_cast<int>(wall.size()), frequency) ? 'T' : '.';
        }
        EXPECT_EQ(wall, expected) << frequency;
    }
}

// Slots are counted from 1, so slot 2 reads the second entry, 5. A slot past the end takes the
// last price, while slot 0 and an empty table both cost 1.
TEST(PlaceRules, SlotsOutsideTheTableStillHaveAPrice) {
    EXPECT_EQ(ChallengesForSlot({3, 5, 8}, 2), 5);
    EXPECT_EQ(ChallengesForSlot({3, 5, 8}, 25), 8);
    EXPECT_EQ(ChallengesForSlot({3, 5, 8}, 0), 1);
    EXPECT_EQ(ChallengesForSlot({}, 2), 1);
}

// One saved wall: the ids in the order the save lists them, and the places expected from them.
struct Wall {
    std::vector<int> dollIds;
    std::string places;  // D for a doll, + for an empty place.
};

class CabinetWall : public CabinetGameTest, public testing::WithParamInterface<Wall> {};

TEST_P(CabinetWall, HasAPlaceForEveryDollAndRoomForOneMoreUpToTheLimit) {
    ReachCabinetWithDolls(GetParam().dollIds);
    std::string places;
    for (const auto& place : Game().cabinetManager->DollPlaces()) {
        places += place->State() == DollPlace::DollPlaceState::HasDoll ? 'D' : '+';
    }
    EXPECT_EQ(places, GetParam().places);
}

// Ids 2, 0, 1 fill three places in any order and one more opens. Ids 0 and 3 leave two gaps, which
// already give room, so no fifth place is added. Fifty dolls reach the limit and get no extra
// place. The largest int must neither overflow the count nor get a place: the wall stops at 50,
// with one doll and 49 empty places.
INSTANTIATE_TEST_SUITE_P(Saves, CabinetWall,
                         testing::Values(Wall{{}, "+"}, Wall{{2, 0, 1}, "DDD+"}, Wall{{0, 3}, "D++D"},
                                         Wall{FirstIds(50), std::string(50, 'D')},
                                         Wall{{0, 2147483647}, "D" + std::string(49, '+')}));

struct Shelves {
    int dolls;
    std::string wall;  // What stands on the shelves, in order.
    int rows;
};

class CabinetShelves : public CabinetGameTest, public testing::WithParamInterface<Shelves> {};

// The place that opens for a new doll never gives way to a tile.
TEST_P(CabinetShelves, HoldATileAfterEveryFourthObjectAndTwoObjectsToARow) {
    ReachCabinetWithDolls(FirstIds(GetParam().dolls));
    std::string wall;
    for (const auto& object : Find("dollsParent")->Children()) {
        wall += (wall.empty() ? "" : " ") + object->Name();
    }
    EXPECT_EQ(wall, GetParam().wall);
    EXPECT_EQ(Find("shelvesParent")->ChildCount(), GetParam().rows);
}

// Four dolls need five places. Index 4 is due a tile but goes to the open place, so 5 objects take
// 3 rows. Six dolls need seven places, and with tile0 at index 4 that makes 8 objects on 4 rows.
INSTANTIATE_TEST_SUITE_P(Saves, CabinetShelves,
                         testing::Values(Shelves{4, "place0 place1 place2 place3 place4", 3},
                                         Shelves{6, "place0 place1 place2 place3 tile0 place4 place5 place6", 4}));

using CabinetTest = CabinetGameTest;

// The record is changed first, because UpdateDoll is what brings the place into line with it.
void GivePet(DollPlace& place) {
    place.DollData->SetDefaultPet();
    place.UpdateDoll();
}

TEST_F(CabinetTest, ScrollingShowsOnlyWhatIsInViewAndOffersTheFarEnd) {
    ReachCabinetWithDolls(FirstIds(20));
    // Places out of view still exist and can be looked up by index; only their portrait is
    // inactive.
    const auto isBuilt = [](int id) {
        return Game().cabinetManager->DollPlaces()[id]->GetNode().Require("portrait")->ActiveInHierarchy();
    };
    EXPECT_TRUE(isBuilt(0));
    EXPECT_FALSE(isBuilt(19));

    // The drag starts on a doll, so it must count neither as a tap, which would open the editor,
    // nor as a hold, which would bring up the delete button. Twenty dolls fill places 0 to 19, so
    // place20 is the open one at the far end.
    Play(R"(drag place0/dollPreview by:0,-60 1
            expect-gone DollEditorInterface
            expect-gone deleteButton
            expect-gone scrollToTopButton
            tap scrollToBottomButton
            wait 1.8
            expect-gone scrollToBottomButton
            expect scrollToTopButton
            expect place20/createButton)");
    EXPECT_FALSE(isBuilt(0));
    EXPECT_TRUE(isBuilt(19));
}

TEST_F(CabinetTest, TheInputLockHoldsPlacesAndScrolling) {
    // Ids 0 and 9 give both kinds of place to tap, a doll in place0 and a create button in place1,
    // on a wall ten places long.
    ReachCabinetWithDolls({0, 9});
    Game().SetFrozen(true);
    Play(R"(tap place0/dollPreview
            tap place1/createButton
            hold place0/dollPreview 1
            drag place0/dollPreview by:0,-200
            expect-gone DollEditorInterface
            expect-gone deleteButton)");
    // The list rests at 1, its top, so any other value would mean the drag got through.
    EXPECT_EQ(Game().cabinetManager->cabinetScrollView->VerticalNormalizedPosition(), 1);
}

TEST_F(CabinetTest, TheLoaderShowsUntilTheCatalogueIsReady) {
    Launch();
    CabinetManager& cabinet = *Game().cabinetManager;
    bool finished = false;
    // The routine is started before the cabinet is reached, so it has to wait. Its callback writes
    // to a local by reference, which holds because ReachCabinet lets it finish within this test.
    cabinet.StartRoutine(cabinet.WaitForInitCategoriesFinished([&finished] { finished = true; }));
    EXPECT_FALSE(finished);
    EXPECT_TRUE(cabinet.blockerPreloader->ActiveSelf());

    ReachCabinet();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(cabinet.blockerPreloader->ActiveSelf());
}

TEST_F(CabinetTest, DeletingADollLeavesTheOthersAndTheSoundAlone) {
    ReachCabinetWithDolls({2, 0, 1});
    // Only one delete button shows at a time: holding the second doll takes it away from the
    // first.
    Play("hold place0/dollPreview 0.7\nhold place1/dollPreview 0.7\nexpect-gone place0/deleteButton");
    Play("tap place1/deleteButton\ntap InfoWindow/cancelButton");
    EXPECT_FALSE(Game().noSound);

    // The save keeps its own order, 2 then 0, once doll 1 is gone.
    Play(R"(hold place1/dollPreview 0.7
            tap place1/deleteButton
            tap InfoWindow/okButton
            expect-json game/save.json /dolls/length 2
            expect-json game/save.json /dolls/0/id 2
            expect-json game/save.json /dolls/1/id 0)");
    EXPECT_FALSE(Game().noSound);
    // The deleted doll leaves a gap at place 1; the others are not moved up, so the wall keeps its
    // four places.
    EXPECT_EQ(Game().cabinetManager->GetDollPlaceNumber(), 4);
}

TEST_F(CabinetTest, APetHoldsOneTokenHoweverOftenItsPlaceIsRefreshedAndNoneOnceDeleted) {
    ReachCabinetWithDolls({0, 1});
    DollPlace& place = *Game().cabinetManager->DollPlaces()[1];
    GivePet(place);
    // GivePet has already refreshed the place once, so a count kept per refresh would read 2 here.
    place.UpdateDoll();
    EXPECT_EQ(progression::Tamagotchi::occupiedTokens, 1);

    Play("expect place1/petNamePanel\nhold place1/dollPreview 0.7\ntap place1/deleteButton\ntap InfoWindow/okButton");
    Play("expect-gone place1/petNamePanel");
    EXPECT_EQ(progression::Tamagotchi::occupiedTokens, 0);
}

// In a gown her hem spreads over the floor of her picture beside her feet, so the shelf is the only place that is
// always clear. Her ribbon keeps the whole width of her place, as it has without a pet, and the tag hangs below it.
TEST_F(CabinetTest, ThePetsTagHangsBelowHerRibbonAndHidesNothingOfHerPictureOrOfTheRowBelow) {
    // With two objects to a row, place0 stands beside place1, and place2 and place3 make up the
    // row below.
    ReachCabinetWithDolls({0, 1, 2, 3});
    GivePet(*Game().cabinetManager->DollPlaces()[1]);
    Play("wait 0.1\nexpect place1/petNamePanel\nexpect-gone place0/petNamePanel\nexpect place3/diaryInfo");

    const engine::Rect tag = drive::ScreenRect(*Find("place1/petNamePanel"));
    for (const std::string other :
         {"place1/portrait", "place0/dollNamePanel", "place2/dollPreview", "place3/dollPreview", "place3/diaryInfo"}) {
        EXPECT_FALSE(tag.Overlaps(drive::ScreenRect(*Find(other)))) << other;
    }
    const engine::Rect ribbon = drive::ScreenRect(*Find("place1/dollNamePanel"));
    // The ribbon's y is its lower edge, and one unit of overlap is allowed.
    EXPECT_LE(tag.Max().y, ribbon.y + 1);  // Screen rectangles grow upwards.
    // place0 has no pet, so its ribbon gives the width to compare with.
    EXPECT_EQ(ribbon.width, drive::ScreenRect(*Find("place0/dollNamePanel")).width);
    EXPECT_EQ(Find("place1/dollNamePanel")->AnchoredPosition().x, 0);
}

// Four places with pets, whose tags hang over the row below, read at every width in every language the names of the
// lists, those that may be typed in the widest letters of each script (nine for her, seven for the pet), and names
// that once shrank too far. Judged as the tours judge every screen.
TEST_F(CabinetTest, EveryNameThatMayBeTypedReadsWellOnTheShelfBesideItsPetOnEveryPhone) {
    const std::vector<int> ids{0, 1, 2, 3};
    ReachCabinetWithDolls(ids);
    const auto& places = Game().cabinetManager->DollPlaces();
    for (const int id : ids) {
        GivePet(*places[id]);
    }
    const std::vector<std::pair<std::string, std::string>> longest{{"WWWWWWWWW", "WWWWWWW"},
                                                                   {"ЖЖЖЖЖЖЖЖЖ", "ЖЖЖЖЖЖЖ"},
                                                                   {"漢字漢字漢字漢字漢", "漢字漢字漢字漢"},
                                                                   {"ЩЩЩЩЩЩЩЩЩ", "ШШШШШШШ"},
                                                                   {"Екатерина", "Шоколад"},
                                                                   {"Guadalupe", "Mandarí"},
                                                                   {"mmmmmmmmm", "MMMMMMM"},
                                                                   {"ショコラショコラ", "ｗｗｗｗｗｗｗ"}};
    // Deals the names out four at a time, one pair to each place, and proofreads each batch. The
    // last batch wraps round to stay full: with ten names it starts at 8 and shows 8, 9, 0 and 1.
    const auto show = [&](const std::vector<std::pair<std::string, std::string>>& names, const std::string& where) {
        for (std::size_t first = 0; first < names.size(); first += ids.size()) {
            for (const int id : ids) {
                const auto& [doll, pet] = names[(first + static_cast<std::size_t>(id)) % names.size()];
                places[id]->DollData->dollname = doll;
                places[id]->DollData->petname = pet;
                places[id]->UpdateDoll();
            }
            SCOPED_TRACE(where + ", from " + names[first].first);
            Play("wait 0.05\nexpect place3/petNamePanel\nproofread");
        }
    };
    // At a height of 960 these widths are screens of 9:20, 9:16 and 3:4.
    for (const int width : {432, 540, 720}) {
        engine::Screen::Resize(width, 960);
        for (const std::string language : {"en", "de", "es", "jp", "ru"}) {
            core::LocalizationManager::ChangeLanguage(language);
            auto lists =
                engine::ReadAs<core::NamesContainer>(engine::Resources::ReadJson("Config/names_" + language + ".json"));
            // An empty list would make the remainders below divide by zero.
            ASSERT_FALSE(lists.dolls.empty() || lists.pets.empty()) << language;
            std::vector<std::pair<std::string, std::string>> listed;
            // The shorter list starts again until the longer one has been shown in full.
            for (std::size_t i = 0; i < std::max(lists.dolls.size(), lists.pets.size()); ++i) {
                listed.emplace_back(lists.dolls[i % lists.dolls.size()], lists.pets[i % lists.pets.size()]);
            }
            // The list's longest pets' names beside the widest names of all.
            std::ranges::stable_sort(lists.pets, std::greater{},
                                     [](const std::string& name) { return engine::DecodeUtf8(name).size(); });
            // The sort reorders the pets, so it comes after the lists were paired as they stand.
            // It compares decoded characters, because in UTF-8 a Cyrillic or Japanese letter takes
            // several bytes and would pass for a longer name.
            for (std::size_t i = 0; i < ids.size(); ++i) {
                listed.emplace_back(longest[i].first, lists.pets[i % lists.pets.size()]);
            }
            const std::string where = std::to_string(width) + " wide in " + language;
            show(listed, where);
            show(longest, where);
        }
    }
}

TEST_F(CabinetTest, WhileTheContestAsksForADollATapPicksHerOnce) {
    ReachCabinet();
    // The flag turns the next tap on a doll into a choice for the contest, and that tap clears it
    // again, so the editor stays shut.
    Game().contestManager->ChooseClicked = true;
    Play("tap place0/dollPreview\nexpect-gone DollEditorInterface");
    EXPECT_EQ(Game().sendDollToContestWindow->DollPlace, Game().cabinetManager->DollPlaces()[0]);
    EXPECT_FALSE(Game().contestManager->ChooseClicked);
}

TEST_F(CabinetTest, ChallengesAdvanceTheSavedCountersButOpenNoPlace) {
    ReachCabinet();
    DollSlotsManager& slots = *Game().dollSlotsManager;
    // From one unlocked slot, the first challenge completes the price and raises the count to 2;
    // the second is then counted towards the next slot, leaving 1.
    slots.SetUnlockedDollSlotsCount(1);
    for (int challenge = 0; challenge < 2; ++challenge) {
        slots.IterateChallengesCompletedForCurrentOpeningSlot();
    }
    Play(R"(expect-json game/save.json /unlockedDollSlotsCount 2
            expect-json game/save.json /challengesCompletedForCurrentOpeningSlot 1)");
    Game().cabinetManager->UpdateCabinet();
    EXPECT_EQ(Game().cabinetManager->GetDollPlaceNumber(), 2);
}

// Her picture is drawn as done would draw it, without showing the editor, without giving her the pet that opening her
// would, and without taking the mark off a delivered item that she wears.
TEST_F(CabinetTest, ALostOrDamagedPreviewIsDrawnAgainFromHerRecordAlone) {
    const std::string green = R"("featureColors":[{"category":"09","color":{"r":0,"g":1,"b":0,"a":1}}])";
    // Doll 1 wears item 002 of category 09, coloured pure green so that it can be found in her
    // picture. Doll 2 has nothing but an id.
    Play(R"(write-file game/save.json '{"isNewVersionSave":true,"first_money_added":1,"dolls":[)"
         R"({"id":0},{"id":1,"features":[{"category":"09","id":"002"}],)" +
         green + R"(},{"id":2}]}')");
    // Doll 0 gets a sound picture of an unusual size, doll 2 a damaged file and doll 1 none. They
    // must be in place before the cabinet is reached, as that is when previews are looked at.
    core::DollPreviews::Write(0, engine::Picture(4, 4).EncodePng());
    core::DollPreviews::Write(2, "not a picture");
    engine::Preferences::SetString("deliveredItems", "09_002");
    ReachCabinet();
    Play("wait 0.5\nexpect-gone DollEditorInterface\nexpect-gone NewPetCongratulationsWindow");

    // Still 4 wide, so a picture that can be read is not drawn again.
    EXPECT_EQ(engine::Picture::Decode(ContentsOf(core::DollPreviews::PathOf(0))).Area().width, 4);
    for (const int id : {1, 2}) {
        const auto preview = engine::Picture::Decode(ContentsOf(core::DollPreviews::PathOf(id)));
        EXPECT_EQ(preview.Area(), (engine::PixelRect{0, 0, 512, 512})) << id;
        EXPECT_EQ(Game().cabinetManager->DollPlaces()[id]->GetPreviewSprite().Size().x, 512) << id;
    }
    // Reads the picture back from its file and counts only exact, fully opaque green.
    const auto greenPixels = [](int id) {
        const auto preview = engine::Picture::Decode(ContentsOf(core::DollPreviews::PathOf(id)));
        return std::ranges::count(preview.Pixels(), engine::Pixel{0, 255, 0, 255});
    };
    EXPECT_GT(greenPixels(1), 500);
    // Doll 1's clothes must not carry over into the picture of the doll drawn after her.
    EXPECT_EQ(greenPixels(2), 0);
    Play("expect-json game/save.json /dolls/1/features/length 1");
    EXPECT_THAT(Game().dollEditorManager->DeliveredItems, testing::ElementsAre("09_002"));
}

using PlaceDiaryTest = DiaryGameTest;

TEST_F(PlaceDiaryTest, ThePlaceKeepsUpWithADiaryThatChangesOutsideTheEditor) {
    Start();
    Give<progression::DiarySimpleTaskInfo>(progression::DiarySimpleTaskType::SendDollToContest);
    // Makes the tap pick the doll for the contest, so the diary advances without the editor being
    // opened. The sent doll completes one task of four, and after the clock moves on the same
    // place has to show 0/4.
    Game().contestManager->ChooseClicked = true;
    Play(R"(tap place0/dollPreview
            until-reachable buttonSendToContest
            tap buttonSendToContest
            until-reachable ContestScreen/backButton
            tap ContestScreen/backButton
            expect place0/diaryProgressBarText 1/4
            clock +2592000
            until-reachable place0/diaryInfo
            tap place0/diaryInfo
            expect place0/diaryProgressBarText 0/4)");
}

}  // namespace
}  // namespace dressup
