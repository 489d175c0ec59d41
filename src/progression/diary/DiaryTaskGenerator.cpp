/*
 * Builds a doll's diary by trying to draw one task for each DiaryTaskType. GenerateTaskOfType
 * picks the generator for a type, and GetRandomTaskOfType tries that type's sub-types in random
 * order until one yields a task. A null pointer means that no task can be made: it leads to the
 * next sub-type, or leaves the type out once none remains. Targets come from the editor's
 * catalogue, the running event and the loaded tags; prizes, colours and step counts come from the
 * configuration.
 */
#include "progression/diary/DiaryTaskGenerator.h"

#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/ItemNames.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Clock.h"
#include "engine/data/Lists.h"
#include "engine/data/Random.h"
#include "events/bridge/GameEventApiBridge.h"
#include "progression/tags/ItemTagsManager.h"

namespace progression {
namespace {

using core::Game;
using engine::Random;

// Works only for enums described to Boost.Describe. An enumerator missing from that description
// would never be drawn.
template <class Enum>
std::vector<Enum> MembersOf() {
    std::vector<Enum> members;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&members](auto member) { members.push_back(member.value); });
    return members;
}

// A null result, whether from the editor or from a value without a case, makes the caller give up
// this sub-type.
const core::FeatureItem* DrawTargetItem(DiaryTaskWithItemPreviewType subType) {
    constexpr bool INCLUDE_PREMIUM = false;
    const dressup::DollEditorManager& editor = *Game().dollEditorManager;
    switch (subType) {
        case DiaryTaskWithItemPreviewType::FeedPetWithTargetFood:
            return editor.GetRandomFood(INCLUDE_PREMIUM);
        case DiaryTaskWithItemPreviewType::CreateDollLookWithTargetCloth:
            return editor.GetRandomClothItem(INCLUDE_PREMIUM, core::Configuration().categoriesForPutOnChallenge);
        case DiaryTaskWithItemPreviewType::CreatePetLookWithTargetCloth:
            return editor.GetRandomPetClothItem(INCLUDE_PREMIUM);
        case DiaryTaskWithItemPreviewType::CreateLookOnTargetPet:
            return editor.GetRandomPet(INCLUDE_PREMIUM);
    }
    return nullptr;
}

// A tag that no item of the catalogue carries could never be photographed.
bool IsCarried(const std::string& tagId) {
    return std::ranges::any_of(Game().dollEditorManager->featureItems,
                               [&tagId](const auto& item) { return engine::Holds(item->tags, tagId); });
}

// The running event's tag, or else any that is loaded, as long as some item carries it.
std::optional<std::string> DrawTargetTag() {
    if (const auto event = Game().gameEventApiBridge->GetCurrentEventInfo()) {
        // Only the event's first tag counts. If an event wants tags A and B and items carry only
        // B, the draw falls through to the loaded tags, where B has no preference.
        if (const std::vector<std::string> wanted = event->DressUpTags();
            !wanted.empty() && IsCarried(wanted.front())) {
            return wanted.front();
        }
    }
    std::vector<std::string> tags = Game().tagsManager->GetAllAvailableTagIds();
    std::erase_if(tags, [](const std::string& tagId) { return !IsCarried(tagId); });
    // Pick is reached only with a tag left to choose from.
    return tags.empty() ? std::nullopt : std::optional(Random::Pick(tags));
}

}  // namespace

std::shared_ptr<DiaryTasksInfo> DiaryTaskGenerator::GenerateRandomTasks(int dollId) const {
    auto diary = std::make_shared<DiaryTasksInfo>(dollId, engine::Clock::Now(), config.diaryTaskPriseForAllDollTasks);
    for (const DiaryTaskType type : MembersOf<DiaryTaskType>()) {
        // A type that yields nothing is skipped, so a diary may hold fewer tasks than there are
        // types.
        if (TaskPointer task = GenerateTaskOfType(type)) {
            diary->tasksInfos.TryAdd(type, DiaryTaskInfoSave(std::move(task)));
        }
    }
    return diary;
}

// Every sub-type that can be generated is equally likely.
template <class SubType>
auto DiaryTaskGenerator::GetRandomTaskOfType(TaskPointer (DiaryTaskGenerator::*generate)(SubType) const) const
    -> TaskPointer {
    std::vector<SubType> subTypes = MembersOf<SubType>();
    // One shuffle keeps the draw even and ends after a single pass. If B of A, B and C cannot be
    // made, A comes before C in three of the six orders and after it in the other three, so each
    // has a half chance.
    Random::Shuffle(subTypes);
    for (const SubType subType : subTypes) {
        if (TaskPointer task = (this->*generate)(subType)) {
            return task;
        }
    }
    return nullptr;
}

auto DiaryTaskGenerator::GenerateTaskOfType(DiaryTaskType type) const -> TaskPointer {
    // The sub-type's enum is deduced from the generator passed. A type without a case here would
    // get no task.
    switch (type) {
        case DiaryTaskType::SimpleTask:
            return GetRandomTaskOfType(&DiaryTaskGenerator::GenerateSimpleTask);
        case DiaryTaskType::TaskWithProgress:
            return GetRandomTaskOfType(&DiaryTaskGenerator::GenerateTaskWithProgress);
        case DiaryTaskType::TaskWithItemPreview:
            return GetRandomTaskOfType(&DiaryTaskGenerator::GenerateTaskWithPreviewParameters);
        case DiaryTaskType::TaskWithItemTag:
            return GetRandomTaskOfType(&DiaryTaskGenerator::GenerateTaskWithTag);
    }
    return nullptr;
}

auto DiaryTaskGenerator::GenerateSimpleTask(DiarySimpleTaskType subType) const -> TaskPointer {
    return std::make_shared<DiarySimpleTaskInfo>(subType, config.simpleDiaryTaskPrise);
}

auto DiaryTaskGenerator::GenerateTaskWithProgress(DiaryTaskWithProgressType subType) const -> TaskPointer {
    auto task = std::make_shared<DiaryTaskWithProgressInfo>(subType, config.diaryTaskWithProgressPrise);
    // Only this sub-type needs a colour. With none configured it gives up before Pick meets an
    // empty list, and another sub-type gets its turn.
    if (subType == DiaryTaskWithProgressType::PaintItemToTargetColor) {
        if (config.diaryTaskColors.empty()) {
            return nullptr;
        }
        task->color = Random::Pick(config.diaryTaskColors);
    }
    task->maxSteps = StepsOf(subType);
    return task;
}

int DiaryTaskGenerator::StepsOf(DiaryTaskWithProgressType subType) const {
    const DiaryTaskWithProgressConfig* steps = config.diaryTaskWithProgressConfigs.Find(subType);
    // An entry with zero or negative steps is treated like a missing one: the error is logged and
    // a default-made config supplies the count.
    if (steps && steps->MaxSteps() > 0) {
        return steps->MaxSteps();
    }
    core::DebugLog::LogErrorFormat("Config doesn't contains data for {0}",
                                   boost::describe::enum_to_string(subType, ""));
    return DiaryTaskWithProgressConfig().MaxSteps();
}

auto DiaryTaskGenerator::GenerateTaskWithPreviewParameters(DiaryTaskWithItemPreviewType subType) const -> TaskPointer {
    const core::FeatureItem* item = DrawTargetItem(subType);
    if (!item) {
        return nullptr;
    }
    auto task = std::make_shared<DiaryTaskWithItemPreviewInfo>(subType, config.diaryTaskWithPreviewPrise);
    // An item with variations is asked for in one of them, drawn at random, so the target name
    // then carries the variation as well.
    task->targetItemName =
        item->variations.empty() ? item->name : core::WithVariation(item->name, Random::Pick(item->variations));
    return task;
}

auto DiaryTaskGenerator::GenerateTaskWithTag(DiaryTaskWithTagType subType) const -> TaskPointer {
    // The draw ignores the sub-type, so when no usable tag exists each tag sub-type fails alike
    // and the diary goes without a tag task.
    const std::optional<std::string> tagId = DrawTargetTag();
    if (!tagId) {
        return nullptr;
    }
    auto task = std::make_shared<DiaryTaskWithTagInfo>(subType, config.diaryTaskWithTagPrise);
    task->tagId = *tagId;
    return task;
}

}  // namespace progression
