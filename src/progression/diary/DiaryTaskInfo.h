#pragma once

#include <string>

#include "progression/diary/DiaryTaskManagerConfig.h"

// The four classes of diary task. What is "seen" has been animated in the diary's window.
namespace progression {

struct AbstractDiaryTaskInfo {
    virtual ~AbstractDiaryTaskInfo() = default;

    virtual bool IsCompleted() const = 0;
    virtual bool NeedCheckMarkAnimation() const { return IsCompleted() && !isCompletedSeen; }
    virtual void AddProgress() = 0;

    virtual DiaryTaskType Type() const = 0;
    // False for a stored task whose sub-type this version does not have.
    virtual bool IsKnown() const = 0;

    bool IsCompletedSeen() const { return isCompletedSeen; }
    // Writes the diary file.
    void SetCheckMarkProgressSeen();

    bool isCompletedSeen = false;
    DiaryTaskPrise prise;
};
BOOST_DESCRIBE_STRUCT(AbstractDiaryTaskInfo, (), (isCompletedSeen, prise))

template <DiaryTaskType Kind, class SubType>
struct AbstractDiaryTaskInfoOf : AbstractDiaryTaskInfo {
    static constexpr DiaryTaskType TYPE = Kind;

    AbstractDiaryTaskInfoOf() = default;
    AbstractDiaryTaskInfoOf(SubType subType, DiaryTaskPrise taskPrise) : taskType(subType) { prise = taskPrise; }

    DiaryTaskType Type() const override { return TYPE; }
    bool IsKnown() const override { return boost::describe::enum_to_string(taskType, nullptr) != nullptr; }

    SubType taskType{};
    BOOST_DESCRIBE_CLASS(AbstractDiaryTaskInfoOf, (AbstractDiaryTaskInfo), (taskType), (), ())
};

// Something to do once.
struct DiarySimpleTaskInfo final : AbstractDiaryTaskInfoOf<DiaryTaskType::SimpleTask, DiarySimpleTaskType> {
    using AbstractDiaryTaskInfoOf::AbstractDiaryTaskInfoOf;

    bool IsCompleted() const override { return isCompleted; }
    void AddProgress() override { isCompleted = true; }

    bool isCompleted = false;
    BOOST_DESCRIBE_CLASS(DiarySimpleTaskInfo, (AbstractDiaryTaskInfoOf), (isCompleted), (), ())
};

// Something to do several times.
struct DiaryTaskWithProgressInfo final
    : AbstractDiaryTaskInfoOf<DiaryTaskType::TaskWithProgress, DiaryTaskWithProgressType> {
    using AbstractDiaryTaskInfoOf::AbstractDiaryTaskInfoOf;

    bool IsCompleted() const override { return stepsCompleted >= maxSteps; }
    void AddProgress() override;

    bool NeedProgressBarAnimation() const { return lastStepsCompletedSeen != stepsCompleted; }
    // Writes the diary file.
    void SetProgressBarProgressSeen();

    int LastStepsCompletedSeen() const { return lastStepsCompletedSeen; }
    int StepsCompleted() const { return stepsCompleted; }
    int MaxSteps() const { return maxSteps; }
    const DiaryTaskColorConfig& Color() const { return color; }

    int lastStepsCompletedSeen = 0;
    int stepsCompleted = 0;
    int maxSteps = 0;
    DiaryTaskColorConfig color;  // Blank unless the task is to paint.
    BOOST_DESCRIBE_CLASS(DiaryTaskWithProgressInfo, (AbstractDiaryTaskInfoOf),
                         (lastStepsCompletedSeen, stepsCompleted, maxSteps, color), (), ())
};

// Something to do with one item of the catalogue.
struct DiaryTaskWithItemPreviewInfo final
    : AbstractDiaryTaskInfoOf<DiaryTaskType::TaskWithItemPreview, DiaryTaskWithItemPreviewType> {
    using AbstractDiaryTaskInfoOf::AbstractDiaryTaskInfoOf;

    bool IsCompleted() const override { return isCompleted; }
    void AddProgress() override { isCompleted = true; }
    const std::string& TargetItemName() const { return targetItemName; }

    bool isCompleted = false;
    std::string targetItemName;  // With its variation, if the item has any.
    BOOST_DESCRIBE_CLASS(DiaryTaskWithItemPreviewInfo, (AbstractDiaryTaskInfoOf), (isCompleted, targetItemName), (), ())
};

// A photo to take of the doll in any item with a tag.
struct DiaryTaskWithTagInfo final : AbstractDiaryTaskInfoOf<DiaryTaskType::TaskWithItemTag, DiaryTaskWithTagType> {
    using AbstractDiaryTaskInfoOf::AbstractDiaryTaskInfoOf;

    bool IsCompleted() const override { return isCompleted; }
    void AddProgress() override { isCompleted = true; }
    const std::string& TagId() const { return tagId; }

    bool isCompleted = false;
    std::string tagId;
    BOOST_DESCRIBE_CLASS(DiaryTaskWithTagInfo, (AbstractDiaryTaskInfoOf), (isCompleted, tagId), (), ())
};

}  // namespace progression
