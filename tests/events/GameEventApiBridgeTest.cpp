/*
 * Tests the bridge between the game and its event module: task rules, item animations, rewards,
 * the back key, translations and sounds. Where a running game is needed, a test starts it, then
 * calls the bridge directly or taps through the interface with Play scripts, one command to a
 * line. Results are read from the live game or from its save file, and reading the file is what
 * proves that a reward was stored at once.
 */
#include <climits>

#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "events/bridge/GameEventApiBridge.h"
#include "events/module/GetSpineAnimationResponse.h"
#include "events/module/config/ConfigTaskData.h"
#include "support/Present.h"
#include "support/game/StartedGameTest.h"

namespace {

using core::Game;
using events::GameEventRules;
using GameEventApiBridgeTest = StartedGameTest;

TEST_F(GameEventApiBridgeTest, RulesSkipUnknownTasksAndRefuseRepeatedOnes) {
    // Names must match in case, so dressupwithtag is unknown and skipped, while 0 is read as the
    // number of DressUpWithTag.
    events::TaskData task{{{"dressupwithtag", {"sea"}}, {"0", {"fairy", "star"}}}};
    const GameEventRules parsed = GameEventRules::ParseTaskData(task);
    EXPECT_THAT(parsed.Rules, testing::ElementsAre(testing::Pair(events::EventTaskType::DressUpWithTag,
                                                                 testing::ElementsAre("fairy", "star"))));
    // Names the same task type that 0 already gave, so the rule would be there twice.
    task.SubTasks.push_back({"DressUpWithTag", {}});
    EXPECT_THROW(GameEventRules::ParseTaskData(task), std::invalid_argument);
}

TEST_F(GameEventApiBridgeTest, OnlyKnownEffectsAreAnimated) {
    Start();
    events::GameEventApiBridge& bridge = *Game().gameEventApiBridge;
    EXPECT_TRUE(Present(bridge.GetSpineAnimationForItem("ef_fairydust"), "ef_fairydust").dataAsset);
    // An unknown effect logs an error and yields a response without data, whereas an id without
    // the ef prefix, such as 15_011, yields no response at all.
    AllowError("unheardof");
    EXPECT_FALSE(Present(bridge.GetSpineAnimationForItem("ef_unheardof"), "ef_unheardof").dataAsset);
    EXPECT_FALSE(Present(bridge.GetSpineAnimationForItem("ef"), "ef").dataAsset);
    EXPECT_FALSE(bridge.GetSpineAnimationForItem("15_011"));
}

TEST_F(GameEventApiBridgeTest, RewardsAreSavedAtOnceAndCannotWrapABalance) {
    Start();
    Game().SetDiamonds(1);
    // INT_MAX on top of a positive balance would overflow an int, so the money has to stop at
    // 2147483647, while the diamonds simply become 1 + 5 = 6.
    Game().gameEventApiBridge->Rewarding({{"coin", INT_MAX}, {"diamond", 5}}, "week#0");
    Play("expect-json game/save.json /money 2147483647\nexpect-json game/save.json /diamonds 6");
}

// The module marks a stage only after the payment, so the save keeps the payment's id with the coins until then.
TEST_F(GameEventApiBridgeTest, APaymentIdIsPaidOnceAndKeptWithTheCoins) {
    Start();
    const int before = Game().Money();
    Game().gameEventApiBridge->Rewarding({{"coin", 30}}, "week#1");
    Play("expect-json game/save.json /paidPrizes/0 event:week#1");
    // The same id again adds nothing, so the total gained is 30 + 40 = 70.
    Game().gameEventApiBridge->Rewarding({{"coin", 30}}, "week#1");
    Game().gameEventApiBridge->Rewarding({{"coin", 40}}, "week#2");
    EXPECT_EQ(Game().Money(), before + 70);
}

// A stage paid while the game cannot save stays open; taken again once there is room, it is saved, and paid once.
TEST_F(GameEventApiBridgeTest, AStageTakenAgainOnceTheGameCanSaveIsKeptAndPaidOnce) {
    Start();
    AllowError("save.json");
    const int before = Game().Money();
    Play("block-file game/save.json");
    EXPECT_THROW(Game().gameEventApiBridge->Rewarding({{"coin", 30}}, "week#1"), std::runtime_error);
    Play("until-reachable InfoWindow/okButton\ntap InfoWindow/okButton\nunblock-file game/save.json");
    // The failed call threw, so the stage is claimed again under the same id. The file must then
    // hold 30 more than before: not 60, and not the old balance.
    EXPECT_NO_THROW(Game().gameEventApiBridge->Rewarding({{"coin", 30}}, "week#1"));
    Play("expect-json game/save.json /money " + std::to_string(before + 30) + "\nexpect-gone InfoWindow");
}

TEST_F(GameEventApiBridgeTest, TheBackKeyClosesTheWindowBeforeItLeavesTheGame) {
    // Without its first letter the word matches with a capital or a small b. A log that cannot be
    // read counts as empty, so as not having left.
    const auto hasLeft = [] {
        return engine::Files::Read(engine::Files::Join(engine::Files::Home(), "device.log"))
                   .value_or("")
                   .find("ackground") != std::string::npos;
    };
    Start();
    Play("until-reachable EventButton/button\ntap EventButton/button\nkey back\nexpect-gone ProgressView");
    EXPECT_FALSE(hasLeft());
    Play("key back");
    EXPECT_TRUE(hasLeft());
}

TEST_F(GameEventApiBridgeTest, TheEventIsTranslatedIntoEveryLanguageOfTheGame) {
    Start();
    Play("until EventButton");
    std::set<std::string> titles;
    for (const char* code : {"en", "es", "ru", "jp", "de"}) {
        Game().gameEventApiBridge->ChangeLanguageInGameEvent(code);
        const auto module = Find("GameEventController");
        titles.insert(module->Require<engine::Text>("titleLabel")->GetText());
        for (const auto& text : module->GetAllInChildren<engine::Text>()) {
            // A key without a translation is shown inside color tags, so this finds untranslated
            // texts.
            EXPECT_THAT(text->GetText(), testing::Not(testing::HasSubstr("<color"))) << code;
            EXPECT_EQ(text->MissingCharacters(), "") << code;
            EXPECT_FALSE(text->Overflows()) << text->GetText();
        }
    }
    // Five different titles mean that no language fell back on the text of another.
    EXPECT_EQ(titles.size(), 5U);
}

TEST_F(GameEventApiBridgeTest, WingsOfTheEventRingItsBellsWhenWornAndWhenTheLookIsDone) {
    Start();
    const engine::AudioClip bells = Game().gameEventApiBridge->GetEventMarkerSound();
    ASSERT_EQ(bells.Name(), "fairyBells");
    const auto effects = Game().audioManager->GetNode().Require<engine::AudioSource>("mainAudioSource");
    Play(R"(until-reachable place0/dollPreview
            tap place0/dollPreview
            until-reachable DollEditorInterface/doneButton
            scroll-to categoryStrip/btn_17
            tap categoryStrip/btn_17
            tap itemStrip/17_001)");
    EXPECT_TRUE(effects->IsPlaying(bells));
    // Lets the first ring run out, as otherwise the last check could be met by the sound of
    // putting the wings on.
    RunSeconds(bells.Length() + 0.1);
    ASSERT_FALSE(effects->IsPlaying(bells));
    Play("tap doneButton");
    EXPECT_TRUE(effects->IsPlaying(bells));
}

TEST_F(GameEventApiBridgeTest, WithoutItsBundleTheGameGoesOnWithoutTheEvent) {
    // Comes before Start so that the very first request already fails. The single request expected
    // below means that it is not repeated while the game goes on.
    Play("server fail /bundles/fairygarden");
    Start();
    Play("wait 5\nexpect-gone EventButton\nexpect-requests /bundles/fairygarden 1");
    // The game may still report a finished dress-up, and the bridge must cope with having no event
    // to pass it to.
    Game().gameEventApiBridge->OnDressUpTaskComplete();
    EXPECT_EQ(Game().gameEventApiBridge->GetCurrentEventInfo(), nullptr);
}

}  // namespace
