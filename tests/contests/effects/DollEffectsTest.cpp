/*
 * Follows doll effects from the downloaded catalogue to the views that play them. The loader keeps
 * the order of effect ids and registers each as an item of the editor's category "ef"; the manager
 * steps through that order, writes the chosen id into a doll and tells the enabled views. Server
 * answers and expected errors are set up before Start(), since the catalogue is fetched during
 * start-up.
 */
#include "contests/effects/DollEffectViews.h"
#include "contests/effects/DollEffectsLoader.h"
#include "contests/effects/DollEffectsManager.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/render/SkeletonAnimation.h"
#include "support/game/StartedGameTest.h"

namespace {

using contests::EffectsManager;
using core::Game;
using dressup::Editor;
using testing::ElementsAre;

class DollEffectsTest : public StartedGameTest {
protected:
    static contests::DollEffectsLoader& Loader() { return *Game().dollEffectsLoader; }

    // Asks the editor and not the loader, so comparing the two shows whether each effect became an
    // item exactly once and in the same order.
    static std::vector<std::string> ItemIds() {
        std::vector<std::string> ids;
        for (const core::FeatureItem* item : Editor().GetFeatureItemsByCategory("ef")) {
            ids.push_back(item->id);
        }
        return ids;
    }

    void ReachEffectButton() {
        Start();
        OpenDoll();
        Play("until-reachable buttonChangeCurrentEffect");
    }
};

TEST_F(DollEffectsTest, BundlesRegisterInOrderAndABadOneIsPassedOver) {
    std::string entries;
    // Around two good bundles stand a bundle that does not exist, one without effect data and a
    // repeat of the first. Each of the three logs its own error and must not stop the entries
    // after it.
    for (const char* bundle : {"effect-starfall", "missing", "rainbowparty", "effect-starfall", "effect-rainbow"}) {
        entries += R"({"url":")" + Server().BaseUrl() + "/bundles/" + bundle + R"("},)";
    }
    // Adds an entry with an empty address in front and one with no address at the end. The closing
    // {} also keeps the JSON valid after the last comma.
    Play(R"(server answer /config/effects.json '{"dollEffectsMetaInfo":[{"url":""},)" + entries + "{}]}'");
    ExpectError("Load Fail: ");
    ExpectError("holds no effectInfo");
    ExpectError("starfall key already exist in effects dictionary");
    Start();

    // True in spite of the bad entries: the flag tells that the catalogue was read, not that each
    // bundle was good.
    EXPECT_TRUE(Loader().DollEffectsLoaded());
    EXPECT_THAT(Loader().EffectsIdsSequence(), ElementsAre("hearts", "butterflies", "bubbles", "starfall", "rainbow"));
    EXPECT_EQ(ItemIds(), Loader().EffectsIdsSequence());

    // As when start-up is retried.
    const contests::DollEffectsLoader second({{*Loader().GetDollEffectInfo("hearts")}});
    // Building a second loader with the known "hearts" must not add that item to the editor again.
    EXPECT_EQ(ItemIds(), Loader().EffectsIdsSequence());
}

struct CatalogueFault {
    const char* line;
    const char* error;  // Part of the error that the fault logs.
};

class DollEffectsCatalogueTest : public DollEffectsTest, public testing::WithParamInterface<CatalogueFault> {};

TEST_P(DollEffectsCatalogueTest, WithoutItTheGameStartsWithTheBuiltInEffects) {
    Play(GetParam().line);
    ExpectError(GetParam().error);
    Start();
    // Unlike a single bad bundle, a catalogue that fails, hangs or cannot be read leaves the flag
    // false. Start() still has to finish, with the built-in effects alone.
    EXPECT_FALSE(Loader().DollEffectsLoaded());
    EXPECT_THAT(ItemIds(), ElementsAre("hearts", "butterflies", "bubbles"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DollEffectsCatalogueTest,
    testing::Values(CatalogueFault{"server fail /config/effects.json", ""},
                    CatalogueFault{"server stall /config/effects.json", ""},
                    CatalogueFault{"server answer /config/effects.json nonsense", "the effects catalogue"},
                    CatalogueFault{"server answer /config/effects.json ''", "the effects catalogue"}));

TEST_F(DollEffectsTest, TheWandStepsThroughEveryEffectAndThenNone) {
    ReachEffectButton();
    const std::vector<std::string> ids = Loader().EffectsIdsSequence();
    // Makes sure that downloaded effects take part; with the built-in three alone the walk would
    // prove less.
    ASSERT_THAT(ids, testing::Contains("fairydust"));
    const auto stage = Editor().GetNode().Require("dollEffects");
    for (const std::string& id : ids) {
        Play("tap buttonChangeCurrentEffect\nexpect effectMiniature " + id + "Icon");
        EXPECT_EQ(Editor().DollDataEditingRightNow().effectId, id);
        // One child means that the previous effect was removed when the next one came.
        ASSERT_EQ(stage->ChildCount(), 1);
        EXPECT_TRUE(stage->Require<engine::SkeletonAnimation>(id)->IsPlaying());
    }
    // The two lookups differ after the last effect: with false the id wraps round to the first,
    // while the info is null. That null is the "none" step, which the next tap reaches.
    EXPECT_EQ(EffectsManager()->GetNextEffectId(ids.back(), false), ids.front());
    EXPECT_EQ(EffectsManager()->GetNextEffectInfo(ids.back()), nullptr);

    Play("tap buttonChangeCurrentEffect\nexpect effectMiniature iconWand");
    EXPECT_EQ(Editor().DollDataEditingRightNow().effectId, "");
    EXPECT_EQ(stage->ChildCount(), 0);
}

// The contest plays the effect over that picture.
TEST_F(DollEffectsTest, TheDollsPictureLeavesTheEffectOut) {
    ReachEffectButton();
    const std::string bare = Editor().CreateDollScreenshot().png;
    EffectsManager()->ChangeEffect(Editor().DollDataEditingRightNow(), "rainbow");
    // Compared inside EXPECT_TRUE so that a failure does not print two whole PNG files.
    EXPECT_TRUE(Editor().CreateDollScreenshot().png == bare);
}

TEST_F(DollEffectsTest, OnlyEnabledViewsFollowAChange) {
    ReachEffectButton();
    // A second view next to the editor's own. The doll changed below is not the one being edited,
    // yet both views follow, as they react to the change and not to a particular doll.
    const auto view = Build(R"({"name": "view", "DollEffectViewInSendContestantWindow": {}})", Find("Canvas"));
    core::DollData doll;
    EXPECT_TRUE(EffectsManager()->ChangeEffect(doll, "hearts"));
    Play("expect-count view/hearts 1\nexpect-count dollEffects/hearts 1");

    view->SetActive(false);
    // False is returned because no effect is called "none", but the id is stored all the same and
    // the enabled view drops its hearts.
    EXPECT_FALSE(EffectsManager()->ChangeEffect(doll, "none"));
    // Enabling the view does not make it catch up: it still plays hearts until the next change
    // reaches it.
    view->SetActive(true);
    EXPECT_EQ(doll.effectId, "none");
    Play("expect-count view/hearts 1\nexpect-count dollEffects/hearts 0");

    EffectsManager()->ChangeEffect(doll, "bubbles");
    Play("expect-count view/hearts 0\nexpect-count view/bubbles 1");
}

}  // namespace
