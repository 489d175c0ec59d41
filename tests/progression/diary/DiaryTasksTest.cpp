/*
 * Checks the diary from its stored JSON up to the prizes it pays. The Stored helpers build a save
 * from the inside out: a task's JSON becomes a string inside an entry, entries fill a diary and
 * diaries fill a file. Saves and server answers have to be in place before Start(), which takes
 * them in. A diary is drawn when Diary(id) first asks for it, so a test can change the running
 * game's items and then ask for an id not yet used to see the effect. Tests that depend on dates
 * move the simulated clock.
 */
#include <set>

#include "core/records/FeatureItem.h"
#include "core/records/SaveData.h"
#include "core/save/SaveFile.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Clock.h"
#include "engine/data/Lists.h"
#include "engine/data/Record.h"
#include "support/game/DiaryGameTest.h"

namespace progression {
namespace {

using core::Game;
using engine::Clock;
using engine::Color;
using engine::DateTime;
using Preview = DiaryTaskWithItemPreviewType;
using Progress = DiaryTaskWithProgressType;

using DiaryTasksTest = DiaryGameTest;

// Enough diaries for all eleven subtypes to come up, and for a task that must not be drawn to have
// had many chances to appear.
constexpr int MANY_DOLLS = 60;

// Keys stand in the order, and without the spaces, in which the game writes them, because the
// round-trip test compares whole text. The doll's id goes in twice, as the pair's key and inside
// its value. The date is pasted as given, so it may be no date at all, and the entries may be
// empty.
std::string StoredDiary(int dollId, std::string_view generated, std::string_view entries) {
    return fmt::format(R"({{"Key":{0},"Value":{{"dollId":{0},"dateTasksGenerated":"{1}",)"
                       R"("dateTasksCompleted":"2028-02-29 09:00:00","priseForAllTasks":{{"coins":7,"diamonds":0}},)"
                       R"("priseForAllTasksClaimed":false,"tasksInfos":{{"pairs":[{2}]}}}}}})",
                       dollId, generated, entries);
}

// The task is stored as a string that holds JSON, so Dump() quotes and escapes it: {"taskType":77}
// becomes "{\"taskType\":77}". A task cut short therefore spoils its own entry while the file
// around it still parses.
std::string StoredTask(std::string_view key, int type, std::string_view task) {
    return fmt::format(R"({{"Key":"{}","Value":{{"taskType":{},"diaryTaskInfoSerialized":{}}}}})", key, type,
                       engine::Json(task).Dump());
}

std::string StoredFile(const std::vector<std::string>& diaries) {
    return R"({"tasksForDolls":{"pairs":[)" + engine::Join(diaries, ",") + "]}}";
}

TEST(DiaryRecordsTest, AFileIsWrittenAsItWasRead) {
    // The tag id belongs to one kind of task only, so it survives the round trip only if the entry
    // is read as that kind and not as a plain task.
    const std::string task =
        R"({"isCompletedSeen":true,"prise":{"coins":1,"diamonds":2},"taskType":300,"isCompleted":true,"tagId":"sea"})";
    const std::string file =
        StoredFile({StoredDiary(3, "2027-03-01 09:00:00", StoredTask("TaskWithItemTag", 3, task))});
    EXPECT_EQ(engine::ToJson(engine::FromJson<DiaryTasksForDollsSave>(file)), file);
}

// A doll's diary at its largest: every number at its longest, and names that the file must escape twice over.
std::shared_ptr<DiaryTasksInfo> LargestDiary(int dollId) {
    // The minimum takes 11 characters with its sign, one more than the maximum.
    constexpr int LONGEST = INT32_MIN;
    // A sign, nine significant digits and a negative exponent of two digits make 15 characters.
    constexpr float LONGEST_FLOAT = -1.17549435E-38F;
    // Each quote becomes \" in the task's own text and \\\" once that text is stored as a string,
    // so 32 quotes take 128 characters in the file.
    const std::string name(32, '"');
    const DiaryTaskPrise prise{LONGEST, LONGEST};
    auto diary = std::make_shared<DiaryTasksInfo>(dollId, DateTime(9999, 12, 31, 23, 59, 59), prise);
    auto progress = std::make_shared<DiaryTaskWithProgressInfo>(Progress::PaintItemToTargetColor, prise);
    progress->lastStepsCompletedSeen = progress->stepsCompleted = progress->maxSteps = LONGEST;
    progress->color = {name,          {LONGEST_FLOAT, LONGEST_FLOAT, LONGEST_FLOAT, LONGEST_FLOAT},
                       LONGEST_FLOAT, LONGEST_FLOAT,
                       LONGEST_FLOAT, LONGEST_FLOAT,
                       LONGEST_FLOAT, LONGEST_FLOAT};
    auto preview = std::make_shared<DiaryTaskWithItemPreviewInfo>(Preview::CreateLookOnTargetPet, prise);
    preview->targetItemName = name;
    auto tag = std::make_shared<DiaryTaskWithTagInfo>(DiaryTaskWithTagType::CreateLookWithTargetTagItem, prise);
    tag->tagId = name;
    diary->tasksInfos[DiaryTaskType::SimpleTask] =
        DiaryTaskInfoSave(std::make_shared<DiarySimpleTaskInfo>(DiarySimpleTaskType::SendDollToContest, prise));
    diary->tasksInfos[DiaryTaskType::TaskWithProgress] = DiaryTaskInfoSave(progress);
    diary->tasksInfos[DiaryTaskType::TaskWithItemPreview] = DiaryTaskInfoSave(preview);
    diary->tasksInfos[DiaryTaskType::TaskWithItemTag] = DiaryTaskInfoSave(tag);
    return diary;
}

// The ids run from 0 to count - 1, and a save meant to go with this file must hold dolls with the
// same ids.
std::string FileOfLargestDiaries(int count) {
    DiaryTasksForDollsSave file;
    for (int id = 0; id < count; ++id) {
        file.tasksForDolls[id] = LargestDiary(id);
    }
    return engine::ToJson(file);
}

TEST(DiaryRecordsTest, ADollsDiaryAtItsLargestTakesNoMoreThanItsShareOfTheFile) {
    DiaryTasksForDollsSave one;
    one.tasksForDolls[0] = LargestDiary(INT32_MIN);
    DiaryTasksForDollsSave two = one;
    two.tasksForDolls[1] = LargestDiary(INT32_MIN);
    // The difference leaves out the brackets around the whole file but counts the comma between
    // diaries, so it is what one more doll adds.
    EXPECT_LE(engine::ToJson(two).size() - engine::ToJson(one).size(), DiaryTasksManager::LARGEST_DIARY_BYTES);
}

TEST(DiaryRecordsTest, AColourMustLieInAllThreeRangesAndTheHueMayWrap) {
    // The last two numbers bound the hue. Here the lower bound is above the upper one, so the
    // range runs from 0.9 through 0 to 0.1 and takes in both 0.95 and 0.05.
    const DiaryTaskColorConfig red{"red", {}, 0.5F, 1, 0.5F, 1, 0.9F, 0.1F};
    const DiaryTaskColorConfig green{"green", {}, 0.5F, 1, 0.5F, 1, 0.2F, 0.4F};
    const struct {
        engine::Hsv hsv;
        // Hue 0.5 lies in neither range. The last two cases have a fitting hue, but a saturation
        // or a value of 0.2, below the least 0.5.
        bool isRed, isGreen;
    } cases[] = {{{0.95F, 1, 1}, true, false}, {{0.05F, 1, 1}, true, false}, {{0.3F, 1, 1}, false, true},
                 {{0.5F, 1, 1}, false, false}, {{0, 0.2F, 1}, false, false}, {{0.3F, 1, 0.2F}, false, false}};
    for (const auto& [hsv, isRed, isGreen] : cases) {
        EXPECT_EQ(red.IsColorInRange(Color::FromHsv(hsv)), isRed) << hsv.h;
        EXPECT_EQ(green.IsColorInRange(Color::FromHsv(hsv)), isGreen) << hsv.h;
    }
}

TEST_F(DiaryTasksTest, TheFirstDiariesHaveFourTasksAndEverySubTypeComesUp) {
    Start();
    std::set<int> subTypes;
    for (int id = 0; id < MANY_DOLLS; ++id) {
        ASSERT_EQ(Diary(id).tasksInfos.size(), 4);
        for (const auto& [type, entry] : Diary(id).tasksInfos) {
            // The subtype is found only in the inner text, so the entry is turned into JSON and
            // the string in it is parsed once more.
            subTypes.insert(
                engine::Json::Parse(engine::ToJsonValue(entry)["diaryTaskInfoSerialized"].AsString())["taskType"]
                    .AsInt());
        }
    }
    // Comparing whole sets catches an unexpected number as well as a subtype that is never drawn.
    EXPECT_EQ(subTypes, (std::set{0, 1, 2, 100, 101, 102, 200, 201, 202, 203, 300}));
}

TEST_F(DiaryTasksTest, WithoutAReadableConfigurationOrTagsOnlyTasksThatCanBeDoneAreDrawn) {
    Server().Override().Answer("/config/diary.json", R"({"diaryTaskWithProgressConfigs":{"pairs":[{"Key":"Dance"}]}})");
    Server().Override().Fail("/config/tags.json");
    Server().Override().Fail("/config/events.json");
    Start();
    // With only category 09 left there is no food or pet to ask for, so a preview task can only be
    // about clothes.
    std::erase_if(Game().dollEditorManager->featureItems, [](const auto& item) { return item->category != "09"; });
    // Doll 0 is left to the window script below, which counts its tasks by their check boxes.
    for (int id = 1; id < MANY_DOLLS; ++id) {
        const DiaryTasksInfo& diary = Diary(id);
        EXPECT_EQ(diary.tasksInfos.size(), 3);
        // A diary of three tasks still pays 40 coins for all of them, as much as the claim test
        // further down receives.
        EXPECT_EQ(diary.PriseForAllTasks().Coins(), 40);
        EXPECT_FALSE(diary.GetTaskOfType<DiaryTaskWithProgressInfo>(Progress::PaintItemToTargetColor));
        EXPECT_TRUE(diary.GetTaskOfType<DiaryTaskWithItemPreviewInfo>(Preview::CreateDollLookWithTargetCloth));
    }
    Play("tap place0/diaryInfo\nexpect-gone tagTask\nexpect-count mainPrise/checkBox 3\nwait 2");
}

TEST_F(DiaryTasksTest, ATagThatNoItemCarriesIsNeverAskedFor) {
    Start();
    // Strips the items of the running game, which affects diaries drawn from then on and not those
    // already made.
    const auto keepTags = [](const auto& kept) {
        for (const auto& item : Game().dollEditorManager->featureItems) {
            std::erase_if(item->tags, [&kept](const std::string& tag) { return !engine::Holds(kept, tag); });
        }
    };
    ASSERT_EQ(Diary(0).GetAnyTaskOfType<DiaryTaskWithTagInfo>()->TagId(), "fairy");
    keepTags(std::vector<std::string>{"sea"});
    for (int id = 1; id < MANY_DOLLS; ++id) {
        EXPECT_EQ(Diary(id).GetAnyTaskOfType<DiaryTaskWithTagInfo>()->TagId(), "sea");
    }
    keepTags(std::vector<std::string>());
    // This id is the first that the loop did not use, so its diary is drawn after the last tag has
    // gone.
    EXPECT_EQ(Diary(MANY_DOLLS).tasksInfos.size(), 3);
    EXPECT_FALSE(Diary(MANY_DOLLS).GetAnyTaskOfType<DiaryTaskWithTagInfo>());
}

TEST_F(DiaryTasksTest, StepsComeFromTheConfigurationUnlessTheyAreBelowOne) {
    // A key may be a subtype's number or its name in another case. Five steps are taken as given,
    // while zero is passed over and leaves the usual two, which subtypes missing from the list get
    // as well.
    Server().Override().Answer("/config/diary.json", R"({"diaryTaskWithProgressConfigs":{"pairs":[
        {"Key":"100","Value":{"maxSteps":5}}, {"Key":"playspaminigame","Value":{"maxSteps":0}}]}})");
    Start();
    for (int id = 0; id < MANY_DOLLS; ++id) {
        const auto task = Diary(id).GetAnyTaskOfType<DiaryTaskWithProgressInfo>();
        EXPECT_EQ(task->MaxSteps(), task->taskType == Progress::RemoveTheTrash ? 5 : 2);
    }
}

TEST_F(DiaryTasksTest, ADiaryThatCannotBePlayedIsMadeAnewAndTheOthersStay) {
    const std::string today = "2027-03-01 09:00:00";
    const std::string old = StoredTask("TaskWithItemPreview", 2, R"({"taskType":201,"idInCategory":"09_004"})");
    // Only the first diary can be played. The others have, in turn, no tasks, an unknown type, an
    // unknown subtype, a task cut short, a date that is none, and null for a value.
    const std::vector<std::string> diaries = {
        StoredDiary(0, today, old),
        StoredDiary(1, today, ""),
        StoredDiary(2, today, StoredTask("SimpleTask", 9, "{}")),
        StoredDiary(3, today, StoredTask("SimpleTask", 0, R"({"taskType":77})")),
        StoredDiary(4, today, StoredTask("SimpleTask", 0, "{cut")),
        StoredDiary(5, "some day", old),
        R"({"Key":6,"Value":null})",
    };
    engine::Files::Replace(InData("diary_save.json"), StoredFile(diaries));
    Start();
    EXPECT_EQ(Diary(0).GetAnyTaskOfType<DiaryTaskWithItemPreviewInfo>()->TargetItemName(), "09_004");
    // A new diary would pay 40, so 7 coins show that this one was read back and not drawn again.
    EXPECT_EQ(Diary(0).PriseForAllTasks().Coins(), 7);
    for (int id = 1; id < static_cast<int>(diaries.size()); ++id) {
        // None of the stored diaries has more than one task, so four can only come from a new
        // draw.
        EXPECT_EQ(Diary(id).tasksInfos.size(), 4) << id;
    }
}

TEST_F(DiaryTasksTest, AnUnreadableFileIsMovedAside) {
    engine::Files::Replace(InData("diary_save.json"), R"({"tasksForDolls":{"pai)");
    Start();
    EXPECT_EQ(Diary().tasksInfos.size(), 4);
    EXPECT_EQ(engine::Files::Read(InData("diary_save.json.damaged")), R"({"tasksForDolls":{"pai)");
}

// A save of hundreds of dolls has megabytes of diaries, and all of them are read back.
TEST_F(DiaryTasksTest, TheDiariesOfHundredsOfDollsAreReadBack) {
    constexpr int HUNDREDS = 600;
    const std::string diaries = FileOfLargestDiaries(HUNDREDS);
    // Below this floor the file would be accepted however few dolls the save had, and the test
    // would prove nothing.
    ASSERT_GT(diaries.size(), DiaryTasksManager::LEAST_FILE_LIMIT);
    core::SaveData save;
    save.isNewVersionSave = true;
    save.first_money_added = 1;
    for (int id = 0; id < HUNDREDS; ++id) {
        // The limit grows with the dolls in the save, so the save needs as many of them as there
        // are diaries.
        save.dolls.push_back(
            std::make_shared<core::DollData>(core::DollData{.id = id, .dollname = "M", .petname = "T"}));
    }
    core::SaveFile(InData("save.json")).Write(save);
    engine::Files::Replace(InData("diary_save.json"), diaries);
    Start();
    EXPECT_FALSE(engine::Files::Exists(InData("diary_save.json.damaged")));
    // Counted in the file after the start, since a diary that was dropped on reading would be
    // missing here.
    EXPECT_EQ(
        engine::FromJson<DiaryTasksForDollsSave>(*engine::Files::Read(InData("diary_save.json"))).tasksForDolls.size(),
        HUNDREDS);
}

// A cabinet of a few dolls never wrote megabytes of diary, and so much is not held in memory.
TEST_F(DiaryTasksTest, AFileFarLargerThanTheGameWritesForTheDollsOfTheSaveIsMovedAsideUnread) {
    // Spaces after the closing brace are valid JSON, so nothing but the size can have the file
    // turned away.
    const std::string tooLarge =
        StoredFile({StoredDiary(0, "2027-03-01 10:00:00", StoredTask("SimpleTask", 0, "{}"))}) +
        std::string(DiaryTasksManager::LEAST_FILE_LIMIT, ' ');
    engine::Files::Replace(InData("diary_save.json"), tooLarge);
    Start();
    EXPECT_EQ(Diary().tasksInfos.size(), 4);
    EXPECT_EQ(engine::Files::Read(InData("diary_save.json.damaged")), tooLarge);
}

TEST_F(DiaryTasksTest, ADiaryIsDueAtMidnightAWeekOnOrTheDayAfterItsPrizeWasClaimed) {
    Start();
    // Asking for the diary is what renews it when it is due, so the clock has to be set first.
    const auto generatedOn = [](DateTime now) {
        Clock::Simulate(now);
        return Diary().DateTasksGenerated.Date();
    };
    // Whole days count and not hours: a diary of 1 March lasts to the final second of the 7th and
    // is replaced as the 8th begins.
    EXPECT_EQ(generatedOn({2027, 3, 7, 23, 59, 59}), DateTime(2027, 3, 1));
    EXPECT_EQ(generatedOn({2027, 3, 8}), DateTime(2027, 3, 8));

    CompleteAllTasks();
    // A finished diary whose prize is unclaimed outlives its week, here by almost nine months.
    EXPECT_EQ(generatedOn({2027, 12, 1, 23, 59, 59}), DateTime(2027, 3, 8));
    const int before = Game().Money();
    Diaries().ClaimMainPrise(Diary(), 1);
    // The second claim adds nothing, whatever number it is given.
    Diaries().ClaimMainPrise(Diary(), 2);
    EXPECT_EQ(Game().Money(), before + 40);
    // The claim was made one second before midnight, so the next day starts a second later.
    EXPECT_EQ(generatedOn({2027, 12, 2}), DateTime(2027, 12, 2));
}

TEST_F(DiaryTasksTest, EachDeedAdvancesOnlyItsOwnTaskAndPaysOnce) {
    Start();
    using Deed = void (DiaryTasksManager::*)(const core::DollData&);
    const std::pair<Deed, std::function<std::shared_ptr<AbstractDiaryTaskInfo>()>> cases[] = {
        {&DiaryTasksManager::OnSendDollToContest,
         [] { return Give<DiarySimpleTaskInfo>(DiarySimpleTaskType::SendDollToContest); }},
        {&DiaryTasksManager::OnCuddlePet, [] { return Give<DiarySimpleTaskInfo>(DiarySimpleTaskType::PetThePet); }},
        {&DiaryTasksManager::OnDollMakePhoto, [] { return Give<DiarySimpleTaskInfo>(DiarySimpleTaskType::MakePhoto); }},
        {&DiaryTasksManager::OnDollGarbageRemove,
         [] { return Give<DiaryTaskWithProgressInfo>(Progress::RemoveTheTrash); }},
        {&DiaryTasksManager::OnSpaMiniGameFinish,
         [] { return Give<DiaryTaskWithProgressInfo>(Progress::PlaySpaMiniGame); }},
    };
    // Every deed is tried on every task, 25 pairs in all, and only the five matching ones may pay.
    for (const auto& [ownDeed, give] : cases) {
        for (const auto& [deed, unused] : cases) {
            // The drawn tasks are finished first, so that a deed cannot earn coins from one of
            // them and blur the count.
            CompleteAllTasks();
            const auto task = give();
            const int before = Game().Money();
            // Simple tasks are done after one call and the two-step ones after two, so a third
            // call shows that a finished task pays no more.
            for (int i = 0; i < 3; ++i) {
                (Diaries().*deed)(core::DollData());
            }
            EXPECT_EQ(task->IsCompleted(), deed == ownDeed);
            EXPECT_EQ(Game().Money() - before, deed == ownDeed ? 15 : 0);
        }
    }
}

TEST_F(DiaryTasksTest, AnItemCountsInItsOwnVariationAndAPetOnceItIsDressed) {
    Start();
    const struct {
        Preview kind;
        std::string target, wornPet, applied, variation;
        // The target 09_006_v_2 means item 09_006 in variation 2, so variation 1 does not count. A
        // pet's look needs the right pet already worn and then a pet's garment put on it: neither
        // choosing the pet itself nor dressing the doll is enough.
        bool counts;
    } cases[] = {
        {Preview::CreateDollLookWithTargetCloth, "09_006_v_2", "", "09_006", "2", true},
        {Preview::CreateDollLookWithTargetCloth, "09_006_v_2", "", "09_006", "1", false},
        {Preview::FeedPetWithTargetFood, "f01_002", "001", "f01_002", "", true},
        {Preview::CreateLookOnTargetPet, "p01_002", "002", "p01_002", "", false},
        {Preview::CreateLookOnTargetPet, "p01_002", "002", "09_001", "", false},
        {Preview::CreateLookOnTargetPet, "p01_002", "001", "p03_001", "", false},
        {Preview::CreateLookOnTargetPet, "p01_002", "002", "p03_001", "", true},
    };
    for (const auto& each : cases) {
        const auto task = Give<DiaryTaskWithItemPreviewInfo>(each.kind);
        task->targetItemName = each.target;
        core::DollData doll;
        // A category holds the id without its prefix, so "002" here stands for the pet p01_002.
        doll.SetValueToCategory("p01", each.wornPet);
        Diaries().OnFeatureItemApply(doll, *Game().dollEditorManager->GetFeatureItem(each.applied), each.variation);
        EXPECT_EQ(task->IsCompleted(), each.counts) << each.target << " by " << each.applied;
    }
}

TEST_F(DiaryTasksTest, ADiscardedDollTakesItsDiaryAlong) {
    Start();
    // Entering the editor for a new doll already stores a second diary. Leaving without keeping
    // the doll has to remove that pair from the file too.
    Play(R"(tap place1/createButton
            until DollEditorInterface
            expect-json game/diary_save.json /tasksForDolls/pairs/length 2
            tap DollEditorInterface/backButton
            wait 1
            tap-if InfoWindow/noButton
            until CabinetInterface
            expect-json game/diary_save.json /tasksForDolls/pairs/length 1)");
}

}  // namespace
}  // namespace progression
