/*
 * Plays the diary window as a player sees it: tips, progress, the timer and the main prize. SetUp
 * starts the game, then a test gives or completes tasks, opens the window and runs a script of
 * taps and expectations against it. Tasks are put in place before Open(), so that the window shows
 * them from the start. What the window has already shown is remembered between openings, which is
 * why some tests close it and open it again.
 */
#include "core/localization/LocalizationManager.h"
#include "engine/assets/Resources.h"
#include "engine/data/Clock.h"
#include "engine/data/Record.h"
#include "engine/ui/Image.h"
#include "progression/diary/DiaryTasksWindow.h"
#include "progression/diary/panels/DiaryWindowTimer.h"
#include "progression/tags/ItemTagsManager.h"
#include "support/game/DiaryGameTest.h"

namespace progression {
namespace {

using core::Game;
using core::LocalizationManager;

class DiaryWindowTest : public DiaryGameTest {
protected:
    void SetUp() override { Start(); }

    // Frames run for 0.3 seconds after showing, so that the script which follows meets an open
    // window.
    void Open() {
        Game().dairyTasksWindow->Show(0);
        RunSeconds(0.3);
    }

    // Walks the enumerators of the task's subtype through Boost.Describe, so a newly described
    // subtype is tested without a change here. A tip is found by the enumerator's name, as
    // PetThePetTip is for PetThePet, and has to be named to match.
    template <class Task>
    void ExpectTips(const std::string& panel) {
        using SubType = decltype(Task::taskType);
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<SubType>>([&](auto subType) {
            Give<Task>(subType.value);
            Open();
            Play(fmt::format("tap {0}\nexpect {1}Tip", panel, subType.name));
            ExpectPicturesWithinTheirRow(std::string(subType.name) + "Tip");
            Play(fmt::format("tap {0}\nexpect-gone {1}Tip", panel, subType.name));
        });
    }

    // The row of pictures keeps within the room that the bubble leaves it, as its text does, and so clear of the
    // bubble's rim.
    void ExpectPicturesWithinTheirRow(const std::string& tip) {
        const engine::Ref<engine::Node> row = Find(tip + "/pictures");
        const engine::Rect room = row->WorldRect();
        for (const auto& picture : row->Children()) {
            // A hidden picture is not drawn, so its place does not matter.
            if (!picture->ActiveSelf()) continue;
            const engine::Rect rect = picture->WorldRect();
            // Only the width is checked, with one pixel allowed for rounding.
            EXPECT_GE(rect.x, room.x - 1) << tip << "/" << picture->Name();
            EXPECT_LE(rect.Max().x, room.Max().x + 1) << tip << "/" << picture->Name();
        }
    }
};

TEST_F(DiaryWindowTest, EveryTaskHasATipWhosePicturesFitItsBubbleAndThatASecondTapCloses) {
    ExpectTips<DiarySimpleTaskInfo>("simpleTask");
    ExpectTips<DiaryTaskWithProgressInfo>("progressTask");
    ExpectTips<DiaryTaskWithItemPreviewInfo>("previewTask");
    ExpectTips<DiaryTaskWithTagInfo>("tagTask");
}

TEST_F(DiaryWindowTest, ATipStaysOnTheScreenAndClosesInItsOwnTimeOrWithTheWindow) {
    Open();
    // A tap close to the panel's corner is where a bubble is likeliest to reach past the edge of
    // the screen.
    Play("tap simpleTask@0.02,0.05");
    const engine::Rect bubble = Find("tipLayer/bubble")->WorldRect();
    EXPECT_GE(bubble.x, 0);
    EXPECT_LE(bubble.Max().y, 960);
    // The prize's tip is still there after 5 seconds and gone after 7. A second one is then left
    // open while the window closes, and must not be there on the next opening.
    Play(R"(wait 5
            tap mainPrise
            wait 5
            expect DiaryWindowMainPriseTip
            wait 2
            expect-count tipLayer/bubble 0
            tap mainPrise
            tap DiaryTasksWindow/closeButton)");
    Open();
    Play("expect-count tipLayer/bubble 0");
}

TEST_F(DiaryWindowTest, ProgressIsPlayedBackOnceInTheOrderOfThePanels) {
    Give<DiaryTaskWithProgressInfo>(DiaryTaskWithProgressType::RemoveTheTrash);
    CompleteAllTasks();
    Open();
    // The simple task gets its mark while the bar still reads 0/2, so the panels take turns and do
    // not all move at once.
    Play(R"(expect-count tasks/checkMarkIcon 0
            expect-count tasks/priseView 0
            until simpleTask/checkMarkIcon
            expect progressBarText 0/2
            until progressTask/checkMarkIcon
            expect progressBarText 2/2
            tap DiaryTasksWindow/closeButton
            wait 5)");
    Open();
    // What was played before closing is not repeated: the bar starts at 2/2 and one mark is there
    // at once. The remaining marks follow within 4 seconds.
    Play("expect progressBarText 2/2\nexpect-count tasks/checkMarkIcon 1\nwait 4\nexpect-count tasks/checkMarkIcon 4");
}

TEST_F(DiaryWindowTest, ADownloadedTextIsNotUsedAsAFormat) {
    Give<DiaryTaskWithProgressInfo>(DiaryTaskWithProgressType::RemoveTheTrash);
    // Only {0} is filled in, with the two steps. The unknown {1} and the unclosed brace stay as
    // text, where a formatting call would throw on them.
    LocalizationManager::AddLanguage({.id = "en", .list = {"key.dairy_task.remove_trash_n_times", "{0} {1} {oops"}});
    Open();
    Play("expect progressTask/taskText '2 {1} {oops'");
}

TEST_F(DiaryWindowTest, TheTimerShowsTwoUnitsAndNeverReopensAClosedDiary) {
    CompleteAllTasks();
    Diaries().ClaimMainPrise(Diary(), 1);
    Open();
    // The two largest units are shown and the rest is dropped: 3210 minutes are 2 days, 5 hours
    // and 30 minutes, which reads 2d 5h. Below an hour the hours stay as 0h.
    for (const auto& [minutes, text] : {std::pair{45, "0h 45m"}, {330, "5h 30m"}, {3210, "2d 5h"}}) {
        Find("DiaryTasksWindow/timer")->Require<DiaryWindowTimer>()->UpdateText(engine::TimeSpan::FromMinutes(minutes));
        Play(fmt::format("expect timerText '{}'", text));
    }
    // The clock jumps past the midnight at which the claimed diary is replaced, and 61 seconds
    // give the timer more than a minute to notice.
    Play(R"(until-reachable timer
            tap timer
            expect DiaryWindowTimerTip
            tap DiaryTasksWindow/closeButton
            clock +86400
            wait 61
            expect-gone DiaryTasksWindow)");
}

TEST_F(DiaryWindowTest, ClosingThePrizeKeepsItAndQuittingClaimsIt) {
    CompleteAllTasks();
    Open();
    const int before = Game().Diamonds();
    // The prize window is closed again before the quit, so nothing is claimed and the prize can
    // still be opened below.
    Play("tap mainPrise\nwait 0.5\ntap DiaryMainPriseForDollWindow/closeButton\nwait 0.5");
    engine::Scene::NotifyQuit();
    EXPECT_EQ(Game().Diamonds(), before);

    Play("tap mainPrise");
    // This time the prize is on screen when the game quits, so its 5 diamonds are paid and the
    // claim is written to the file.
    engine::Scene::NotifyQuit();
    EXPECT_EQ(Game().Diamonds(), before + 5);
    Play("expect-json game/diary_save.json /tasksForDolls/pairs/0/Value/priseForAllTasksClaimed true");
}

TEST_F(DiaryWindowTest, EveryServedColourIsOnThePaletteAndEveryTargetHasItsText) {
    Play("tap place0/dollPreview\nuntil DollEditorInterface\nscroll-to categoryStrip/btn_09\ntap categoryStrip/btn_09");
    Play("tap itemStrip/09_002\nwait 1\nuntil-reachable colorPickButton\ntap colorPickButton\nwait 1");
    const auto swatches = Find("ColorPickTool/palette")->GetAllInChildren<engine::Image>();
    const auto config = engine::ReadAs<DiaryTaskManagerConfig>(engine::Resources::ReadJson("server/config/diary.json"));
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(config.diaryTaskColors.empty());
    for (const DiaryTaskColorConfig& target : config.diaryTaskColors) {
        // A target that no swatch falls within would make a painting task that cannot be finished.
        EXPECT_TRUE(std::ranges::any_of(swatches, [&](const auto& image) {
            return target.IsColorInRange(image->Color());
        })) << target.id;
        // The lookup answers "none" for a key without a text.
        EXPECT_NE(LocalizationManager::GetTextByKey("key.dairy_task.paint_item_n_times." + target.id), "none");
    }
    for (const std::string& tag : Game().tagsManager->GetAllAvailableTagIds()) {
        EXPECT_NE(LocalizationManager::GetTextByKey("key.dairy_task.tag." + tag), "none");
    }
}

}  // namespace
}  // namespace progression
