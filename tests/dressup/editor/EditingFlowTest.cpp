/*
 * Plays editing sessions as a player would, with Play scripts of taps, keys and waits, mixed with
 * direct calls on the editor. Results are compared with two separate copies of the doll: Record is
 * the one being edited and StoredDoll the one that was saved. The back key and the done button
 * both lead to CabinetInterface, by way of a question if something changed. The last test calls
 * the garbage formula alone, with no game running.
 */
#include "core/localization/LocalizationManager.h"
#include "core/notifications/NotificationManager.h"
#include "core/records/AdditionalDollData.h"
#include "core/records/FeatureItem.h"
#include "core/save/DollPreviews.h"
#include "dressup/controls/ColorPickTool.h"
#include "dressup/controls/SelectButtonsContainer.h"
#include "dressup/editor/DollCare.h"
#include "engine/data/Files.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "support/Present.h"
#include "support/game/EditorTest.h"

namespace {

using core::Game;
using EditingFlowTest = EditorTest;

TEST_F(EditingFlowTest, LookingAroundIsNoChange) {
    for (const char* category : {"01", "10", "14", "bg", "ef"}) {
        OpenCategory(category);
    }
    // Opening categories and the pet tab must leave nothing to undo, so the back key leads
    // straight to the cabinet without a question.
    Play(
        "tap petTab\nexpect-gone UndoButton\nexpect-gone colorPickButton\nkey back\nwait 0.2\nexpect CabinetInterface");
}

TEST_F(EditingFlowTest, TheBackKeyAsksOnceAndNoKeepsOnlyTheAdoptedPet) {
    Wear("p01_002");
    EXPECT_EQ(Editor().additionalDollData->lastHungerValue, 50);
    Wear("09_003");

    // The second back key comes while the question is already open. It must not add another
    // window, as one tap on noButton has to leave none.
    Play("key back\nwait 0.5\nkey back\nwait 0.5\ntap InfoWindow/noButton\nwait 0.5\nexpect-gone InfoWindow");
    Play("expect CabinetInterface");
    // The answer "no" drops the new dress, and 001 stays stored, but the adopted pet is kept all
    // the same.
    EXPECT_EQ(StoredDoll().GetValueByCategory("p01"), "002");
    EXPECT_EQ(StoredDoll().GetValueByCategory("09"), "001");
}

TEST_F(EditingFlowTest, UndoTakesBackOneStepAndMarksWhatIsWorn) {
    OpenCategory("09");
    TapTile("09_003");
    // The colour below is set by a direct call, so the state to go back to is taken by hand first.
    // It holds 09_003 in its old colour, which is why undo must keep that tile selected.
    Editor().UpdateUndoDollData();
    Editor().SetSelectedElementColor("09", 0, engine::Color::BLACK);
    Play("tap UndoButton\nexpect-gone UndoButton");
    EXPECT_NE(Editor().GetElementColor("09"), engine::Color::BLACK);
    EXPECT_EQ(Editor().featureButtonsContainer->SelectedButtonName(), "09_003");

    // A tap on a tile stores its own step, so no call by hand is needed here.
    TapTile("09_004");
    Play("tap UndoButton");
    EXPECT_EQ(Shown("09"), "09_003");
    EXPECT_EQ(Editor().featureButtonsContainer->SelectedButtonName(), "09_003");
}

TEST_F(EditingFlowTest, TheColourToolStartsWhiteForANewDollOnly) {
    // Black stands for a colour left over from earlier work. It must survive leaving and opening
    // the same doll, and give way to white only when a doll is created in place 1.
    Editor().colorPickTool->SetColor(engine::Color::BLACK);
    Play("key back\nuntil CabinetInterface");
    OpenDoll();
    EXPECT_EQ(Editor().colorPickTool->Color(), engine::Color::BLACK);

    Play("key back\nuntil CabinetInterface\nuntil-reachable place1/createButton\ntap place1/createButton");
    Play("until DollEditorInterface");
    EXPECT_EQ(Editor().colorPickTool->Color(), engine::Color::WHITE);
}

TEST_F(EditingFlowTest, ADollWithoutABackgroundGetsTheDefaultOne) {
    // The stored values are an empty one, one that names no background and one that climbs out of
    // the folder to a picture of the interface. Each must end in bg_001.
    for (const char* stored : {"", "withdrawn", "../ui/coin"}) {
        // Puts on another background first, so that bg_001 has to come from the load and not from
        // the pass before.
        Wear("bg_002");
        core::DollData doll;
        doll.SetValueToCategory("bg", stored);
        Editor().Load(Editor().GetDollPlace(), &doll, false, false);
        EXPECT_EQ(Editor().BackgroundName(), "bg_001");
    }
    EXPECT_FALSE(Editor().GetSpriteByName("../ui/coin"));
}

TEST_F(EditingFlowTest, DoneWritesASquarePreviewOfTheNewLook) {
    // Plain green serves as a marker that can be counted in the preview.
    Editor().SetSelectedElementColor("09", 0, {0, 1, 0, 1});
    Play("tap doneButton\nuntil CabinetInterface");

    const auto preview = engine::Picture::Decode(ContentsOf(core::DollPreviews::PathOf(0)));
    EXPECT_EQ(preview.Area(), (engine::PixelRect{0, 0, 512, 512}));
    // Of the 262144 pixels in a 512 by 512 picture, more than 500 must have exactly this green,
    // which shows that the preview was made after the colour change.
    EXPECT_GT(std::ranges::count(preview.Pixels(), engine::Pixel{0, 255, 0, 255}), 500);
}

TEST_F(EditingFlowTest, AfterDoneNothingMoreHappensInTheEditor) {
    // There is no wait after the first tap, so the others arrive while the editor is still
    // closing. They must neither change the effect nor open the contest window.
    Play(R"(tap doneButton
            tap buttonChangeCurrentEffect
            tap sendDollToContestButton
            expect-gone SendDollToContestWindow)");
    EXPECT_EQ(Record().effectId, StoredDoll().effectId);

    // Presses done again in each frame while the editor is active. The limit of 150 frames lets an
    // editor that never closes fail at the next check instead of hanging the test.
    for (int frame = 0; frame < 150 && Editor().ActiveSelf(); ++frame) {
        Editor().OnDoneClick();
        RunFrames(1);
    }
    Play("expect CabinetInterface");
    EXPECT_FALSE(Game().Frozen()) << "The doll was finished a second time.";
}

TEST_F(EditingFlowTest, APhotoLeavesTheSceneAsItIsAndSaysSoInEnglish) {
    int prepared = 0;
    // Counts how often the doll is made ready for a picture. The photo button must not cause it,
    // while finishing the doll must do so exactly once.
    Editor().PrepareDollToPhoto.Subscribe(&Editor().GetNode(), [&prepared] { ++prepared; });
    core::LocalizationManager::ChangeLanguage("de");
    Play("tap photoButton\nwait 0.5");
    EXPECT_EQ(prepared, 0);
    Play(R"(expect-file device.log '"call":"toast","message":"Image saved to Gallery!","gravity":49')");

    Play("until-reachable doneButton\ntap doneButton\nuntil CabinetInterface");
    EXPECT_EQ(prepared, 1);
}

// The photo of the narrowest screen is short, and one taken from the usual height would cut off a tall hat.
TEST_F(EditingFlowTest, ANarrowScreensPhotoKeepsHerTallHat) {
    engine::Screen::Resize(432, 960);
    Wear("15_015");
    Editor().SetSelectedElementColor("15", 0, {0, 1, 0, 1});
    Play("wait 0.5\ntap photoButton\nwait 0.5");

    const auto photos = engine::Files::List(engine::Files::Join(engine::Files::Home(), "gallery"));
    // The check has to stop the test here, since the next line reads the first photo of the list.
    ASSERT_EQ(photos.size(), 1U);
    const auto photo = engine::Picture::Decode(*engine::Files::Read(photos.front()));
    // Accepts greens near the marker colour, so that shading and smoothed edges still count as
    // hat.
    const auto green = [](const engine::Pixel& pixel) { return pixel.g > 200 && pixel.r < 80 && pixel.b < 80; };
    const int width = photo.Area().width;
    // Shows that the hat is in the photo at all. Without this, the count of zero in the top four
    // rows would also pass for a hat that is missing.
    EXPECT_GT(std::ranges::count_if(photo.Pixels(), green), 1000);
    // A picture's rows run from the bottom up.
    EXPECT_EQ(std::ranges::count_if(photo.Pixels().last(4 * width), green), 0) << "her hat touches the top edge";
}

TEST_F(EditingFlowTest, ADollIsStoredEvenWhenHerPreviewCannotBe) {
    const std::string preview = core::DollPreviews::PathOf(0);
    engine::Files::Delete(preview);
    // A folder in the place of the file makes writing the preview fail, and the error that names
    // 0.png is expected. The save must still get the id 003 of the new dress.
    engine::Files::CreateFolder(preview);
    ExpectError("0.png");
    Wear("09_003");
    Play("tap doneButton\nuntil CabinetInterface\nexpect-json game/save.json /dolls/0/features/6/id 003");
}

TEST_F(EditingFlowTest, RenamingTrimsAndIgnoresBlanksAndCancels) {
    // The leading space is dropped and the long name is cut short.
    Play("tap dollTab\ntype \" Rosalindabella\"\nkey enter\nwait 0.1\nexpect dollNameText Rosalind");
    // A name of blanks confirmed with enter and a name left with the back key both keep the old
    // one.
    Play("tap dollTab\ntype \"  \"\nkey enter\nwait 0.1\ntap dollTab\ntype Zoe\nkey back\nwait 0.1");
    EXPECT_EQ(Record().dollname, "Rosalind");
    // The back key closed the renaming only and did not go on to ask about leaving. Tapping petTab
    // twice must not open the renaming either.
    Play("expect-gone renameBlock\nexpect-gone InfoWindow\ntap petTab\ntap petTab\nexpect-gone renameBlock");
}

// What no font of the game shows is not typed, and a name that would show nothing leaves the old one.
TEST_F(EditingFlowTest, ANameKeepsOnlyWhatCanBeSeenAndNeverBecomesInvisible) {
    struct Typed {
        const char* text;
        const char* name;
    };
    for (const auto& [text, name] : {
             Typed{"Mia\U0001F380", "Mia"},                     // A bow, which would be a box.
             Typed{"\u200B\u200B\u200B", "Mia"},                // Zero-width spaces.
             Typed{"\u3000\u00A0\u3000", "Mia"},                // Wide and fixed spaces.
             Typed{"\u3000Lea\u00A0", "Lea"},                   // They are trimmed as any space is.
             Typed{"\U0001F469\u200D\U0001F467\uFE0F", "Mia"},  // A family.
             Typed{"Zoe\u0308", "Zoe"},                         // An accent typed apart would stand beside its letter.
         }) {
        SCOPED_TRACE(text);
        // Sets the name to Mia in each pass, so that a refused text shows as an unchanged Mia.
        // Otherwise the Lea of one row would still be there in the next.
        Play("tap dollTab\ntype Mia\nkey enter\nwait 0.1");
        Play(fmt::format("tap dollTab\ntype \"{}\"\nkey enter\nwait 0.1\nexpect-gone renameBlock", text));
        EXPECT_EQ(Record().dollname, name);
        EXPECT_EQ(Find("dollNameText")->Require<engine::Text>()->GetText(), name);
    }
}

TEST_F(EditingFlowTest, OnlyAChoiceOfVariationsOpensTheirPanel) {
    // With a single variation there is nothing to choose, so the colour button must open the
    // colour tool directly.
    Editor().GetFeatureItem("09_006")->variations.resize(1);
    Editor().GetFeatureItem("09_006")->coloring = core::FeatureItemColoring::Palette;
    Wear("12_004");
    OpenCategory("09");
    TapTile("09_006");
    Play("tap colorPickButton\nwait 1\nexpect ColorPickTool\nexpect-gone FeatureVariationsShower");
    // While the tool is open, the done button closes the tool and leaves the editor open.
    Play("tap doneButton\nwait 1\nexpect-gone ColorPickTool\nexpect DollEditorInterface");
}

TEST_F(EditingFlowTest, ATapOnTheDollOpensWhatItHitsOrPaintsIt) {
    const std::string tapSkirt = "tap 270,500\nwait 0.5";
    // A frozen game must ignore the tap, so the selection stays at 02_001. The same tap opens the
    // dress's category once the game runs again.
    Game().SetFrozen(true);
    Play(tapSkirt);
    EXPECT_EQ(Editor().featureButtonsContainer->SelectedButtonName(), "02_001");
    Game().SetFrozen(false);
    Play(tapSkirt + "\nexpect itemStrip/09_001");

    // With the colour tool open for 02_018, the tap on the skirt no longer changes the category
    // but gives the dress the colour of 02.
    Editor().ShowItemInList(Editor().GetFeatureItem("02_018"));
    Play("wait 1\nexpect itemStrip/02_018\ntap colorPickButton\nwait 1\n" + tapSkirt);
    // Comparing the hex text leaves out differences too small for eight bits per channel.
    EXPECT_EQ(Record().GetColorByName("09_001").ToHexRgb(), Editor().GetElementColor("02").ToHexRgb());
}

TEST_F(EditingFlowTest, APetIsRemindedOfOnlyForTheHungerStillAhead) {
    using Reminder = core::ScheduledNotification;
    // Gathers the types of the reminders whose param1 is "0", in the order in which they are
    // scheduled.
    const auto reminders = [] {
        std::vector<int> types;
        for (const Reminder& reminder : core::NotificationManager::scheduledNotifications) {
            if (reminder.param1 == "0") {
                types.push_back(reminder.type);
            }
        }
        return types;
    };
    Wear("p01_001");
    // A new pet starts partly hungry, so the first reminder is already behind it. Feeding moves it
    // back ahead, and all three are scheduled.
    EXPECT_THAT(reminders(), testing::ElementsAre(Reminder::PET_WANTS_TO_EAT_2, Reminder::PET_WANTS_TO_EAT_3));
    Editor().FeedPet(*Editor().GetFeatureItem("f01_008"));
    EXPECT_THAT(reminders(), testing::ElementsAre(Reminder::PET_WANTS_TO_EAT_1, Reminder::PET_WANTS_TO_EAT_2,
                                                  Reminder::PET_WANTS_TO_EAT_3));
}

TEST_F(EditingFlowTest, TidyingStartsFromThreePiecesAndTheSalonRestsAfterItsReward) {
    // Four days are 345600 seconds, or 24 steps of four hours, yet only three pieces may lie
    // there. The taps then count down 2, 1, 0.
    Editor().additionalDollData->lastGarbageTime -= 4 * 86400;
    Editor().InitGarbage();
    for (int left = 2; left >= 0; --left) {
        Play("until-reachable garbage\ntap garbage");
        EXPECT_EQ(Editor().CurrentGarbageNumber(), left);
    }

    // Read before both calls, so the sum below also shows that 98.9 paid nothing. The reward
    // starts at 99, and only then does the button go.
    const int coins = Game().Money();
    Editor().OnMiniGameLeft(98.9F);
    EXPECT_TRUE(IsVisible("buttonStartSpaMiniGame"));
    Editor().OnMiniGameLeft(99);
    EXPECT_EQ(Game().Money(), coins + 49);
    EXPECT_FALSE(IsVisible("buttonStartSpaMiniGame"));
}

TEST(DollCareTest, GarbageGathersEveryFourHoursUpToThree) {
    // The values lie on both sides of each edge: 14399 seconds give nothing, 14400 one piece, and
    // 43199, one second short of three steps, two. A clock set back gives 0 and not a negative
    // count, and a huge span stops at three.
    for (const auto& [elapsed, pieces] : {std::pair{-20000.0F, 0}, {14399, 0}, {14400, 1}, {43199, 2}, {1e12F, 3}}) {
        EXPECT_EQ(dressup::GarbageCount(0, elapsed), pieces) << elapsed;
    }
}

}  // namespace
