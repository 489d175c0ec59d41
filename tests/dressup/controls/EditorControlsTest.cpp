/*
 * Plays touches on the editor's controls and checks what the doll wears, which colours it has and
 * where the buttons stand. The fixture opens the first doll before each test, and Choose is the
 * usual way to tap, as it brings a target into view first. Results are read partly from the editor
 * and partly from the visible nodes. Some tests change an item's price or variations before they
 * open its category, to reach a case that the shipped data may not give. The layout tests at the
 * end repeat their checks at several screen widths.
 */
#include "core/game/GManager.h"
#include "core/records/FeatureCategory.h"
#include "core/records/FeatureItem.h"
#include "dressup/controls/ColorPickTool.h"
#include "dressup/controls/FeatureItemButton.h"
#include "dressup/controls/SelectButton.h"
#include "dressup/controls/SelectButtonsContainer.h"
#include "dressup/controls/TabPanel.h"
#include "dressup/editor/DollEditorManager.h"
#include "drive/Sight.h"
#include "engine/data/Clock.h"
#include "engine/render/Screen.h"
#include "support/game/CabinetGameTest.h"

namespace {

using dressup::Editor;

// The editor, open on the first doll, who wears the two-coloured dress 09_001.
class EditorControlsTest : public CabinetGameTest {
protected:
    // The order matters: the doll can be opened only from the cabinet, and the tests tap at once,
    // so this waits until a category button can be reached.
    void SetUp() override {
        ReachQuietCabinet();
        OpenDoll();
        Play("until-reachable btn_02");
    }

    // Gives the value without its category, "002" for 09_002, and an empty string when nothing is
    // worn. SelectedTile gives the full name instead.
    static std::string Worn(std::string_view category) { return Editor().GetValueByCategory(category); }
    static std::string SelectedTile() { return Editor().featureButtonsContainer->SelectedButtonName(); }
    // Parts count from 0 here but from 1 on the buttons, so "part2" colours part 1.
    static std::string DressColor(int part) { return Editor().GetSelectedElementColor("09", part).ToHexRgb(); }

    // The first wait lets the strip come to rest, so that the tap lands on the target; the second
    // lets the effect of the tap finish before the test reads it.
    void Choose(const std::string& target) { Play("scroll-to " + target + "\nwait 1\ntap " + target + "\nwait 1"); }
};

TEST_F(EditorControlsTest, ACategoryOpensOnWhatIsWornAndASecondTapTakesItOff) {
    Choose("btn_09");
    EXPECT_EQ(SelectedTile(), "09_001");
    Choose("09_002");
    // A second tap on the category's button leaves the dress on. It is the second tap on the worn
    // tile, below, that takes it off and selects the "none" tile.
    Choose("btn_09");
    EXPECT_EQ(Worn("09"), "002");

    Choose("09_002");
    EXPECT_EQ(SelectedTile(), "09_none");
    EXPECT_EQ(Worn("09"), "");

    // A frozen game ignores taps on tiles, so the doll stays without a dress.
    core::Game().SetFrozen(true);
    Play("tap 09_001");
    EXPECT_EQ(Worn("09"), "");
}

TEST_F(EditorControlsTest, OpeningACategoryBuysNothingAndLeavesItsFirstTileTappable) {
    core::FeatureItem& top = *Editor().GetFeatureItemsByCategory("10").front();
    top.accessType = core::FeatureItemAccessType::Diamonds;
    top.price = 7;
    // Without a "none" tile the strip begins with the priced item itself, so anything that picked
    // the first tile on opening would spend the 7 diamonds.
    Editor().GetFeatureCategory("10")->noNoneButton = true;
    const int diamonds = core::Game().Diamonds();

    Choose("btn_10");
    EXPECT_EQ(core::Game().Diamonds(), diamonds);
    Play("expect " + top.name + "/costText 7");
    // The tile must not count as chosen already, or this tap would do nothing. It takes the price
    // once, and the cost then disappears from the tile.
    Choose(top.name);
    EXPECT_EQ(core::Game().Diamonds(), diamonds - 7);
    EXPECT_FALSE(IsVisible(top.name + "/costText"));
}

TEST_F(EditorControlsTest, ATileIsWornOnlyWhenDraggedUpFarEnough) {
    Choose("btn_09");
    // A lift of 60 falls short of the drop line and one of 300 passes it. The short one must also
    // clear away the lifted picture.
    Play("drag 09_002 by:0,-60");
    EXPECT_EQ(Worn("09"), "001");
    EXPECT_FALSE(IsVisible("draggable"));

    Play("drag 09_002 by:0,-300");
    EXPECT_EQ(Worn("09"), "002");
    EXPECT_TRUE(dressup::FeatureItemButton::LastWasDrag);

    const float scroll = Editor().featureButtonsContainer->GetScroll();
    // A sideways drag belongs to the strip: it scrolls by more than 100 and the doll keeps 09_002.
    Play("drag 09_001 by:-150,0");
    EXPECT_EQ(Worn("09"), "002");
    EXPECT_LT(Editor().featureButtonsContainer->GetScroll(), scroll - 100);
}

TEST_F(EditorControlsTest, ALiftedPictureKeepsTheSizeOfTheTilesPicture) {
    Choose("btn_09");
    // The press is held on purpose, as the lifted copy can be measured only while the finger is
    // down.
    Play("press 09_002\nmove by:0,-100 0.3\nwait 0.5");
    const auto copy = Find("draggable");
    EXPECT_EQ(copy->LocalScale(), engine::Vec3(1, 1, 1));
    EXPECT_EQ(copy->Size(), Find("09_002/innerImage")->Size());
    Play("release");
}

TEST_F(EditorControlsTest, ATileCountsDownButNotForTheNextItemThatItShows) {
    Choose("btn_09");
    const auto none = Editor().GetFeatureButtonByName("09_none");
    const auto reused = Editor().GetFeatureButtonByName("09_002");
    // 184 seconds are 3 minutes and 4 seconds, so the text reads 26:03:04: the hours run past 24
    // and don't turn into days.
    reused->ShowDeliveryInProgress(engine::Clock::Now().AddHours(26).AddSeconds(184));
    Play("expect 09_002/deliveryTimeLeftText 26:03:04");
    // This delivery ends within the wait of 3 seconds, so the icon has to take the place of the
    // countdown.
    Editor().GetFeatureButtonByName("09_001")->ShowDeliveryInProgress(engine::Clock::Now().AddSeconds(2));
    Play("wait 3\nexpect 09_001/deliveredIcon\nexpect-gone 09_001/deliveryTimeLeftText");

    Choose("btn_02");
    // The old delivery had 93784 seconds to go. The clock jumps 100000 ahead, so a countdown left
    // running on a reused tile would end now and show its icon on an item of another category.
    Play("clock +100000\nwait 2\nexpect-gone deliveryTimeLeftText\nexpect-gone deliveredIcon");
    // The tile that was 09_none now shows 02_001, so it must not be silent.
    EXPECT_EQ(none->ButtonName(), "02_001");
    EXPECT_FALSE(none->noSound);
}

TEST_F(EditorControlsTest, AVariationGoesOntoTheDollAndOntoItsOwnTileOnly) {
    Choose("btn_09");
    Choose("09_006");
    Choose("colorPickButton");
    Choose("variationStrip/09_006_v_1");
    Choose("variationStrip/09_006_v_3");
    EXPECT_EQ(Worn("09"), "006_v_3");
    EXPECT_EQ(SelectedTile(), "09_006_v_3");

    // As a tap on the doll's hair does, under the open panel.
    Editor().SelectCategoryButton("02");
    Choose("variationStrip/09_006_v_2");
    EXPECT_EQ(Worn("09"), "006_v_2");
    // The strip shows category 02 while the panel still changes the dress, so none of its tiles
    // may take on the variation's name.
    for (const auto& tile : Editor().featureButtonsContainer->GetButtons()) {
        EXPECT_THAT(tile->ButtonName(), testing::StartsWith("02_"));
    }

    // Closing the panel must also unfreeze the game, or taps on tiles would stay without effect.
    Choose("FeatureVariationsShower/closeButton");
    EXPECT_FALSE(IsVisible("FeatureVariationsShower"));
    EXPECT_FALSE(core::Game().Frozen());
}

TEST_F(EditorControlsTest, EachPartTakesItsOwnColourAndUndoTakesBackAWholeSliderDrag) {
    Choose("btn_09");
    Choose("colorPickButton");
    Choose("palette/swatch5");
    Choose("part2");
    Choose("palette/swatch2");
    EXPECT_EQ(DressColor(0), "FFEB74");
    EXPECT_EQ(DressColor(1), "FF4D77");

    // The drag passes through many hues, yet one undo goes back to the swatch colour from before
    // it, on the doll and in the tool itself. The other part keeps its own colour throughout.
    Play("drag hueSlider@0.2,0.5 hueSlider@0.6,0.5");
    EXPECT_NE(DressColor(1), "FF4D77");
    Choose("UndoButton");
    EXPECT_EQ(DressColor(0), "FFEB74");
    EXPECT_EQ(DressColor(1), "FF4D77");
    EXPECT_EQ(Editor().colorPickTool->Color().ToHexRgb(), "FF4D77");
}

TEST_F(EditorControlsTest, ThePartButtonsFollowWhatIsBeingColoured) {
    Choose("btn_09");
    Choose("colorPickButton");
    // Tapping the hair under the open panel makes it the thing being coloured, and it has no
    // second part. Opening the panel again goes by the category, still the dress, so the button
    // returns.
    Play("expect part2\ntap Doll/Element_02\nexpect-gone part2");
    Choose("ColorPickTool/closeButton");
    Choose("colorPickButton");
    Play("expect part2");
    Choose("ColorPickTool/closeButton");

    Choose("btn_10");
    Choose("10_003");
    Choose("10_001");
    Choose("colorPickButton");
    // The last step before this undo is the change from 10_003 to 10_001. The second part's button
    // goes with the item that has it, so the buttons must be refreshed by an undo too.
    Play("expect part2\ntap UndoButton\nexpect-gone part2");
}

TEST_F(EditorControlsTest, UndoingASliderDragKeepsTheHairThatWasPaintedBeforeIt) {
    Choose("btn_09");
    Choose("colorPickButton");
    Choose("palette/swatch10");
    // The tap paints the hair with the tool's current colour, and the drag then changes it. Undo
    // must stop at that paint, 22CCFF, and not also take back the tap.
    Play("tap Doll/Element_02\ndrag hueSlider@0.2,0.5 hueSlider@0.3,0.5\ntap UndoButton");
    EXPECT_EQ(Editor().GetElementColor("02").ToHexRgb(), "22CCFF");
}

TEST_F(EditorControlsTest, AnItemWithASingleVariationOpensNoOtherItemsPanel) {
    core::FeatureItem& stockings = *Editor().GetFeatureItem("12_004");
    // One variation leaves nothing to choose between, so the colour button has to open the
    // palette. 09_006, which has several, is worn first so that its panel would show up here if it
    // were wrongly reused.
    stockings.variations.resize(1);
    stockings.coloring = core::FeatureItemColoring::Palette;
    Choose("btn_09");
    Choose("09_006");
    Choose("btn_12");
    Choose("12_004");
    Choose("colorPickButton");
    Play("expect ColorPickTool\nexpect-gone FeatureVariationsShower");
}

TEST_F(EditorControlsTest, MovingTheHueOfWhiteShowsThatHue) {
    Choose("btn_09");
    Choose("colorPickButton");
    // White has no saturation, so a new hue alone would leave it white. The middle of the slider
    // is cyan, and 80FFFF is cyan at about half saturation: 80 is 128 of 255.
    Editor().colorPickTool->SetColor(engine::Color::WHITE);
    Play("tap hueSlider@0.5,0.5");
    EXPECT_EQ(DressColor(0), "80FFFF");
}

TEST_F(EditorControlsTest, TheSkinKeepsItsColourWhenThePanelOpensAfterATwoPartDress) {
    // The dress category is opened first so that its two parts are the last thing coloured.
    // Opening the panel for the skin must neither apply a dress colour nor keep the part buttons.
    Choose("btn_09");
    Choose("btn_01");
    EXPECT_FALSE(IsVisible("itemStrip"));
    Choose("skinStrip/swatch7");
    Choose("colorPickButton");
    EXPECT_EQ(Editor().GetSkinColor().ToHexRgb(), "CC9068");
    EXPECT_FALSE(IsVisible("part1"));
}

TEST_F(EditorControlsTest, WithoutAPetThereIsNoNameToEditAndNoFood) {
    Choose("petTab");
    Play("expect petNameText Pet\nexpect-gone petTab/editIcon");
    EXPECT_EQ(Editor().tabPanel->CurrentTabName(), "pet");
    // Without a pet the food tab answers with a window, and the pet tab stays the current one.
    Choose("foodTab");
    Play("expect NewPetCongratulationsWindow");
    EXPECT_EQ(Editor().tabPanel->CurrentTabName(), "pet");
}

TEST_F(EditorControlsTest, ATabOfOneCategorySaysWhatItIsForBesideItsButton) {
    Choose("petTab");
    Play("expect categoryStrip/caption \"Tap a pet*\"");
    Choose("itemStrip/p01_001");
    // With a pet there are more categories to show, so the caption gives up its place to their
    // buttons.
    Play("tap-if NewPetCongratulationsWindow/okButton\nwait 0.5\nexpect categoryStrip/btn_p02\nexpect-gone caption");
    Choose("foodTab");
    Play("expect categoryStrip/caption \"Tap a treat*\"");
    Choose("dollTab");
    Play("expect-gone caption");
}

// The pet's and the food's few categories need no scrolling: on every phone they all show whole, within the look's side
// margin of 28 on a phone of 1080 by 2400, and the row stands still under a drag.
TEST_F(EditorControlsTest, ThePetsAndTheFoodsCategoriesAllFitOnEveryPhone) {
    // Collects the name and screen rectangle of the active buttons, so that the row can be
    // compared before and after the drag.
    const auto shownButtons = [] {
        std::vector<std::pair<std::string, engine::Rect>> shown;
        for (const auto& button : Find("categoryStrip/content")->GetAllInChildren<dressup::SelectButton>(false)) {
            if (button->GetNode().ActiveInHierarchy()) {
                shown.emplace_back(button->GetNode().Name(), drive::ScreenRect(button->GetNode()));
            }
        }
        return shown;
    };
    Choose("petTab");
    Choose("itemStrip/p01_001");
    Play("tap-if NewPetCongratulationsWindow/okButton\nwait 0.5");
    const std::pair<std::string, std::size_t> tabs[] = {{"pet", 6}, {"food", 1}};
    for (const auto& [tab, count] : tabs) {
        // A tap on the open tab would rename the pet.
        if (Editor().tabPanel->CurrentTabName() != tab) Choose(tab + "Tab");
        for (const int width : {432, 540, 720}) {
            engine::Screen::Resize(width, 960);
            Play("wait 0.5");
            // The margin scales with the height: 28 / 2400 * 960 = 11.2. On a screen 432 wide the
            // buttons must lie between 10.7 and 421.3, with the half pixel of tolerance.
            const float margin = 28.0F / 2400 * 960;
            const auto shown = shownButtons();
            // The count also keeps an empty row from passing the loop below.
            EXPECT_EQ(shown.size(), count) << tab;
            for (const auto& [name, rect] : shown) {
                EXPECT_GE(rect.x, margin - 0.5F) << tab << ", " << width << " wide: " << name;
                EXPECT_LE(rect.Max().x, static_cast<float>(width) - margin + 0.5F)
                    << tab << ", " << width << " wide: " << name;
            }
            Play("drag categoryStrip@0.9,0.5 by:-200,0 0.3\nwait 2");
            EXPECT_EQ(shownButtons(), shown) << tab << ", " << width << " wide";
        }
    }
}

// A row of categories or of styles that is shorter than its strip stands in its middle, as the longer rows fill theirs.
// The food tab's lone category keeps to the left, beside the caption that says what the tab is for.
TEST_F(EditorControlsTest, AShortRowOfPetCategoriesOrOfStylesStandsInTheMiddleOfItsStrip) {
    const auto sideGaps = [](const std::string& strip) {
        const engine::Rect area = drive::ScreenRect(*Find(strip));
        // Both gaps start at the full width and each active button can only narrow them, so what
        // remains is the space before the first button and after the last. In a strip 100 wide,
        // buttons at 30 to 45 and 55 to 70 give 30 and 30.
        std::pair gaps{area.width, area.width};
        for (const auto& button : Find(strip)->GetAllInChildren<dressup::SelectButton>(false)) {
            if (button->GetNode().ActiveInHierarchy()) {
                const engine::Rect rect = drive::ScreenRect(button->GetNode());
                gaps = {std::min(gaps.first, rect.x - area.x), std::min(gaps.second, area.Max().x - rect.Max().x)};
            }
        }
        return gaps;
    };
    const auto expectCentred = [&](const std::string& strip) {
        for (const int width : {540, 720}) {
            engine::Screen::Resize(width, 960);
            Play("wait 0.5");
            const auto [left, right] = sideGaps(strip);
            EXPECT_NEAR(left, right, 1.5F) << strip << ", " << width << " wide";
        }
    };
    Choose("petTab");
    Choose("itemStrip/p01_001");
    Play("tap-if NewPetCongratulationsWindow/okButton\nwait 0.5");
    expectCentred("categoryStrip");
    Choose("foodTab");
    Play("expect categoryStrip/caption");
    // The screen is still 720 wide from the last round of the check above.
    const auto [left, right] = sideGaps("categoryStrip");
    EXPECT_LT(left, 20);

    Choose("dollTab");
    Choose("btn_09");
    Choose("09_006");
    Choose("colorPickButton");
    expectCentred("variationStrip");
}

// A swatch cut by the panel's edge looks broken, so at rest the palette shows whole swatches only: as it opens, when it
// opens on a chosen swatch, and scrolled to its end.
TEST_F(EditorControlsTest, ThePaletteShowsOnlyWholeSwatchesOnEveryPhone) {
    const auto cutSwatches = [] {
        const engine::Rect shown = drive::ClipRect(*Find("palette/swatch1/face"));
        std::vector<std::string> cut;
        for (const auto& swatch : Find("palette")->GetAllInChildren<dressup::SelectButton>(false)) {
            const engine::Rect face = drive::ScreenRect(*swatch->GetNode().Require("face"));
            // The visible width of the swatch, negative when it lies wholly outside. A swatch 40
            // wide with 25 showing is cut; up to 1 showing counts as hidden, and 39 or more as
            // whole.
            const float inside = std::min(face.Max().x, shown.Max().x) - std::max(face.x, shown.x);
            if (inside > 1 && inside < face.width - 1) cut.push_back(swatch->GetNode().Name());
        }
        return cut;
    };
    Choose("btn_09");
    for (const int width : {432, 540, 720}) {
        engine::Screen::Resize(width, 960);
        Play("wait 0.5\ntap colorPickButton\nuntil-reachable ColorPickTool/closeButton\nwait 0.5");
        EXPECT_THAT(cutSwatches(), testing::IsEmpty()) << width << " wide, opened";
        Play("drag palette/swatch3 by:-2000,0 0.3\nwait 3");
        EXPECT_THAT(cutSwatches(), testing::IsEmpty()) << width << " wide, at the end";
        // Picks a swatch far along the row and waits until the panel is gone, so that the next
        // opening has to choose its own scroll position.
        Play(
            "scroll-to palette/swatch14\ntap palette/swatch14\ntap ColorPickTool/closeButton\nuntil-gone "
            "ColorPickTool");
        Play("tap colorPickButton\nuntil-reachable ColorPickTool/closeButton\nwait 0.5");
        EXPECT_THAT(cutSwatches(), testing::IsEmpty()) << width << " wide, opened on a chosen swatch";
        // Goes back to the first swatch, so that the next width again starts from the beginning of
        // the row.
        Play("scroll-to palette/swatch1\ntap palette/swatch1\ntap ColorPickTool/closeButton\nuntil-gone ColorPickTool");
    }
}

}  // namespace
