/*
 * Plays diary tasks through the game's own screens: a task is handed out, scripted taps carry it
 * out, and its completion and pay are checked. AskFor and Give create the task, and
 * ExpectFinishedBy proves that it was still open, plays the taps and compares the results. The
 * steps of a test share one running game, so each starts from the screen and the pet or doll that
 * the step before it left.
 */
#include "core/configuration/GameConfiguration.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemNames.h"
#include "dressup/editor/DollEditorManager.h"
#include "support/game/DiaryGameTest.h"

namespace progression {
namespace {

using core::Game;
using Preview = DiaryTaskWithItemPreviewType;

// The kinds of task that the diary's journey does not meet, each finished by the player's own taps.
class DiaryPlayTest : public DiaryGameTest {
protected:
    void SetUp() override {
        Start();
        // The diary's earlier tasks are finished first, so that they do not take part in the
        // counts and prizes a test compares.
        CompleteAllTasks();
        Play("skip-challenge");
        Play(Steps("open-doll"));
    }

    static std::shared_ptr<AbstractDiaryTaskInfo> AskFor(Preview kind, const std::string& itemName) {
        const auto task = Give<DiaryTaskWithItemPreviewInfo>(kind);
        // The target is set after the task was handed out, so the task has to look at this name
        // when the player acts.
        task->targetItemName = itemName;
        return task;
    }

    // The deed's own coins and the task's prize are animated at once, and the panel must end at their sum.
    void ExpectFinishedBy(const std::shared_ptr<AbstractDiaryTaskInfo>& task, const std::string& taps) {
        SCOPED_TRACE(taps);
        // A task that is already complete would make the taps prove nothing. The assertion leaves
        // only this helper, and the test goes on with its next step.
        ASSERT_FALSE(task->IsCompleted());
        const int diamonds = Game().Diamonds();
        Play(taps + "\nwait 6");
        EXPECT_TRUE(task->IsCompleted());
        // Finishing one task brings exactly one diamond, so taps that finished a second one as
        // well would fail here.
        EXPECT_EQ(Game().Diamonds(), diamonds + 1);
        // The panel and the save file are both compared with the money in memory, so all three
        // have to agree once the wait is over.
        Play(fmt::format("expect MoneyPanel/moneyText {0}\nexpect-json game/save.json /money {0}", Game().Money()));
    }
};

TEST_F(DiaryPlayTest, APetIsDressedCuddledAndFed) {
    const auto dressPet = AskFor(Preview::CreateLookOnTargetPet, "p01_002");
    // Getting the pet is not enough: the task must still be open when ExpectFinishedBy starts, and
    // only the cloth p03_001 completes it.
    Play("tap petTab\ntap itemStrip/p01_002\ntap NewPetCongratulationsWindow/okButton\nwait 1");
    Play("scroll-to categoryStrip/btn_p03\ntap categoryStrip/btn_p03\nwait 1");
    ExpectFinishedBy(dressPet, "tap itemStrip/p03_001");
    ExpectFinishedBy(AskFor(Preview::CreatePetLookWithTargetCloth, "p03_002"), "tap itemStrip/p03_002");
    // A press that the game takes away (a call, a notification) is no tap, so no cuddle either.
    const auto cuddle = Give<DiarySimpleTaskInfo>(DiarySimpleTaskType::PetThePet);
    Play("press DollEditor/pet\nfocus lost\nfocus gained\nrelease\nwait 6");
    EXPECT_FALSE(cuddle->IsCompleted());
    // The same task is used again, so the real tap has to count after the interrupted press did
    // not.
    ExpectFinishedBy(cuddle, "tap DollEditor/pet");

    Play("tap foodTab\nwait 1");
    // Food can be given by a tap or by dragging it onto the pet, and each way must finish a task
    // of its own.
    ExpectFinishedBy(AskFor(Preview::FeedPetWithTargetFood, "f01_001"), "tap itemStrip/f01_001");
    ExpectFinishedBy(AskFor(Preview::FeedPetWithTargetFood, "f01_002"), "drag itemStrip/f01_002 by:0,-320");
}

TEST_F(DiaryPlayTest, LitterIsPickedUpAVariationIsWornAndTheDollIsSent) {
    // The second tap has to wait until garbage can be reached again.
    ExpectFinishedBy(Give<DiaryTaskWithProgressInfo>(DiaryTaskWithProgressType::RemoveTheTrash),
                     "tap DollEditor/garbage\nuntil-reachable DollEditor/garbage\ntap DollEditor/garbage");

    const auto wear = AskFor(Preview::CreateDollLookWithTargetCloth, "12_004_v_2");
    // This puts on the plain 12_004, which must not finish the task: the target is its variation,
    // and ExpectFinishedBy fails if the task is complete before that is tapped.
    Play("scroll-to categoryStrip/btn_12\ntap categoryStrip/btn_12\nscroll-to itemStrip/12_004\ntap itemStrip/12_004");
    Play("until-reachable colorPickButton\ntap colorPickButton\nuntil-reachable FeatureVariationsShower/closeButton");
    ExpectFinishedBy(wear, "tap variationStrip/12_004_v_2");

    ExpectFinishedBy(Give<DiarySimpleTaskInfo>(DiarySimpleTaskType::SendDollToContest),
                     "tap sendDollToContestButton\nuntil-reachable buttonSendToContest\ntap buttonSendToContest");
}

TEST_F(DiaryPlayTest, SendingFromTheCabinetMovesThePlacesBarOn) {
    // This task is never played. It stays open to the end, so the bar has an unfinished task left
    // and moves from 2/4 to 3/4.
    Give<DiaryTaskWithProgressInfo>(DiaryTaskWithProgressType::PlaySpaMiniGame);
    const auto send = Give<DiarySimpleTaskInfo>(DiarySimpleTaskType::SendDollToContest);
    Play(R"(tap doneButton
            until-reachable contestWindowButton
            expect place0/diaryProgressBarText 2/4
            tap contestWindowButton
            until-reachable chooseButton
            tap chooseButton
            until-reachable place0/dollPreview
            tap place0/dollPreview)");
    ExpectFinishedBy(send, "until-reachable buttonSendToContest\ntap buttonSendToContest");
    Play("tap ContestScreen/backButton\nexpect place0/diaryProgressBarText 3/4");
}

TEST_F(DiaryPlayTest, OnlyAFinishedSalonVisitCounts) {
    const auto task = Give<DiaryTaskWithProgressInfo>(DiaryTaskWithProgressType::PlaySpaMiniGame);
    // One step is added by hand so that a single finished visit completes the task. The visit left
    // by the back button would complete it too early if it counted, and ExpectFinishedBy would
    // then fail.
    task->AddProgress();
    Play("tap buttonStartSpaMiniGame\nuntil-reachable SalonRoom/backBtn\ntap SalonRoom/backBtn");
    // Waiting for the dirt makes sure that the second visit has begun before the cleaning steps
    // are played.
    Play("until-reachable buttonStartSpaMiniGame\ntap buttonStartSpaMiniGame\nuntil SalonDoll/dirt*");
    ExpectFinishedBy(task,
                     Steps("salon-clean") + Steps("salon-eyes") + Steps("salon-mask") + "until DollEditorInterface");
}

TEST_F(DiaryPlayTest, EveryItemThatMayBeAskedForHasATileAndAPicture) {
    Play("tap petTab\ntap itemStrip/p01_001\ntap NewPetCongratulationsWindow/okButton");
    dressup::DollEditorManager& editor = *Game().dollEditorManager;
    std::string shownCategory;
    for (const auto& item : editor.featureItems) {
        // An item may be asked for when its category is for pets or is listed for the put-on
        // challenge. Items sold as lasting purchases are left out below in either case.
        const bool asked = editor.GetFeatureCategory(item->category)->forPet ||
                           std::ranges::count(core::Configuration().categoriesForPutOnChallenge, item->category) > 0;
        if (!asked || item->accessType == core::FeatureItemAccessType::NonConsumablePurchase) {
            continue;
        }
        EXPECT_TRUE(editor.GetSpriteByName(item->name, false, true)) << item->name;
        for (const std::string& variation : item->variations) {
            EXPECT_TRUE(editor.GetSpriteByName(core::WithVariation(item->name, variation), false, true)) << item->name;
        }
        // std::exchange stores the new category and returns the former one, so the list is moved
        // only when the category changes. The category's other items must then have their buttons
        // without being shown one by one.
        if (std::exchange(shownCategory, item->category) != item->category) {
            editor.ShowItemInList(item.get());
        }
        EXPECT_TRUE(editor.GetFeatureButtonByName(item->name)) << item->name;
    }
}

}  // namespace
}  // namespace progression
