/*
 * Dresses a doll in the editor item by item and checks that what is shown, what the record stores
 * and the chosen colours stay in step. Tests put items on with Wear, read the result through Shown
 * and Record, and load the same record again to see whether it holds without the steps that led to
 * it. Some first rewrite the rules of an item or category in the editor's own data. Where that
 * changes which categories need each other, Link or a new load must follow before the next item is
 * worn.
 */
#include "core/records/FeatureCategory.h"
#include "core/records/FeatureItem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/game/EditorTest.h"

namespace {

using engine::Color;

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

class DressingTest : public EditorTest {
protected:
    static bool Shows(std::string_view bodyPart) { return Editor().GetNode().Require(bodyPart)->ActiveSelf(); }
    static void Rebuild() { Editor().Load(Editor().GetDollPlace(), &Record(), false, true); }

    // Takes the first sprite layer under the category's element whose sprite has this name. No
    // match gives CLEAR, so a missing layer fails a comparison with a solid colour. The category
    // must have an element.
    static Color LayerColor(std::string_view category, std::string_view spriteName) {
        for (const auto& layer :
             Editor().GetElementByCategory(category)->GetNode().GetAllInChildren<engine::SpriteRenderer>()) {
            if (layer->GetSprite().Name() == spriteName) {
                return layer->Color();
            }
        }
        return Color::CLEAR;
    }
};

TEST_F(DressingTest, ClothesThatDoNotGoTogetherTakeEachOtherOff) {
    const struct {
        const char* first;
        const char* second;
    } clashes[] = {
        {"10_003", "09_003"},     {"09_003", "11_002"},  // Either way round, though only the dress names the others.
        {"14_001", "09_005"},     {"09_005", "14_001"},  // One item against a whole category.
        {"09_014_v_2", "13_003"},                        // Also as a variation.
    };
    for (const auto& [first, second] : clashes) {
        SCOPED_TRACE(std::string(first) + " then " + second);
        const std::string category = Editor().GetCategoryFromName(first);
        // The pairs run on one doll without a reset, so the first item must win over what the last
        // pair left on.
        Wear(first);
        // Without this check, the empty results below would also pass for an item that was never
        // put on.
        ASSERT_EQ(Shown(category), first);
        Wear(second);
        EXPECT_EQ(Shown(Editor().GetCategoryFromName(second)), second);
        EXPECT_EQ(Shown(category), "");
        EXPECT_EQ(Record().GetValueByCategory(category), "");
    }
}

TEST_F(DressingTest, ABodyPartComesBackWithTheLastItemThatHidIt) {
    // Two variations of one item hide the same leg in turn. The swap must not count twice, or the
    // single removal below would leave the leg hidden.
    Wear("14_003_v_2");
    Wear("14_003_v_3");
    EXPECT_FALSE(Shows("leftLeg"));
    Wear("14_none");
    EXPECT_TRUE(Shows("leftLeg"));
    EXPECT_TRUE(Shows("panties"));

    // The bra now has two items hiding it, this one and the dress, but the left hand only one.
    // Taking off 16 therefore frees the hand alone.
    Editor().GetFeatureItem("16_001")->hidingBodyParts = core::HidingBodyPart::Bra | core::HidingBodyPart::LeftHand;
    Wear("16_001");
    Wear("16_none");
    EXPECT_TRUE(Shows("leftHand"));
    EXPECT_FALSE(Shows("bra")) << "The dress still hides it";
    Wear("09_none");
    EXPECT_TRUE(Shows("bra"));
}

TEST_F(DressingTest, ComplementsFillOnlyWhatIsBareAndOnlyOnATap) {
    Wear("09_003");
    Wear("13_004");
    // Category 13 already holds a chosen item and keeps it, while 12 is filled with 12_001.
    Wear("09_001");
    EXPECT_EQ(Shown("12"), "12_001");
    EXPECT_EQ(Shown("13"), "13_004");

    // A load must not fill in complements, or a category emptied on purpose would be dressed again
    // each time.
    Wear("12_none");
    Rebuild();
    EXPECT_EQ(Shown("12"), "");
}

TEST_F(DressingTest, EachPetRemembersItsOwnClothes) {
    Wear("p04_002");
    EXPECT_EQ(Shown("p01"), "p01_001") << "A collar needs a pet";

    Wear("p01_002");
    EXPECT_EQ(Shown("p02"), "p02_002");
    // The second pet must not inherit p04_002. Loading again shows that the record has no such
    // item for it either.
    Rebuild();
    EXPECT_EQ(Shown("p04"), "");

    Wear("p01_001");
    EXPECT_EQ(Shown("p04"), "p04_002");
    // Taking an item off is remembered per pet too: after a change to the other pet and back, it
    // must stay off.
    Wear("p04_none");
    Wear("p01_002");
    Wear("p01_001");
    EXPECT_EQ(Shown("p04"), "");

    Wear("p01_none");
    EXPECT_EQ(Record().GetValueByCategory("p02"), "");
}

TEST_F(DressingTest, AVariationGlittersAndOwnsLikeItsItem) {
    Wear("14_003_v_2");
    EXPECT_TRUE(Shows("glitter_14"));
    Wear("14_none");
    EXPECT_FALSE(Shows("glitter_14"));

    // Once 12 requires 09, an item of 12 is kept as an addition of the worn 09 item. It is filed
    // under the plain name 09_006, though a variation is worn, while the addition keeps its own
    // variation name.
    Editor().GetFeatureCategory("12")->requiredCategories = {"09"};
    Editor().Link();
    Wear("09_006_v_2");
    Wear("12_004_v_3");
    EXPECT_THAT(Record().GetAdditionsByName("09_006"), testing::ElementsAre("12_004_v_3"));
    Wear("12_none");
    EXPECT_THAT(Record().GetAdditionsByName("09_006"), testing::IsEmpty());
}

TEST_F(DressingTest, AVariationCountsForTheEventLikeItsItem) {
    Record().features.clear();
    Rebuild();
    // The tags change while the variation stays on, so the answer has to come from the item's
    // present tags and not from a state taken when it was put on.
    Editor().GetFeatureItem("09_006")->tags = {};
    Wear("09_006_v_2");
    EXPECT_FALSE(Editor().HasAnyItemWithCurrentEventTag());
    Editor().GetFeatureItem("09_006")->tags = {"fairy"};
    EXPECT_TRUE(Editor().HasAnyItemWithCurrentEventTag());
}

TEST_F(DressingTest, CategoriesMayRequireEachOtherOrWhatNobodyOwns) {
    // 16 and 17 require each other, so following the requirements must come to an end. Nothing can
    // be put on for f01, which has to stay empty without stopping the rest.
    Editor().GetFeatureCategory("16")->requiredCategories = {"17", "f01"};
    Editor().GetFeatureCategory("17")->requiredCategories = {"16"};
    Record().SetValueToCategory("16", "002");
    Rebuild();
    EXPECT_EQ(Shown("17"), "17_001");

    Wear("16_none");
    Wear("17_none");
    // Now the chain starts from 17: it brings 16_001, whose own need for 17 must not replace
    // 17_002 with the default 17_001.
    Wear("17_002");
    EXPECT_EQ(Shown("16"), "16_001");
    EXPECT_EQ(Shown("17"), "17_002");
    EXPECT_EQ(Shown("f01"), "");
}

TEST_F(DressingTest, ChosenColoursStayWithTheirPictures) {
    Editor().SetSelectedElementColor("09", 0, RED);
    Editor().SetSelectedElementColor("09", 1, BLUE);
    // The list read back below has two colours, so this third one leaves no trace.
    Editor().SetSelectedElementColor("09", 2, Color::BLACK);
    Wear("09_003");
    EXPECT_NE(Editor().GetElementColor("09"), RED);
    Wear("09_001");
    EXPECT_EQ(Editor().GetElementColors("09"), (std::vector{RED, BLUE}));
    EXPECT_EQ(LayerColor("09", "09_001_s"), RED) << "Sleeves follow their dress";

    Editor().GetFeatureItem("09_006")->coloring = core::FeatureItemColoring::Palette;
    Wear("09_006_v_2");
    Editor().SetSelectedElementColor("09", 0, BLUE);
    Rebuild();
    EXPECT_EQ(Editor().GetElementColor("09"), BLUE);
}

TEST_F(DressingTest, SkinColouredItemsFollowTheSkinUntilReplaced) {
    // The skin colour must reach 16_001 while it is worn. After 16_002 replaces it, the category
    // must no longer be tied to the skin.
    Editor().GetFeatureItem("16_001")->coloring = core::FeatureItemColoring::Skin;
    Wear("16_001");
    Editor().SetSkinColor(RED);
    EXPECT_EQ(Editor().GetElementColor("16"), RED);

    Wear("16_002");
    Editor().SetSkinColor(BLUE);
    EXPECT_NE(Editor().GetElementColor("16"), BLUE);
}

}  // namespace
