/*
 * Declares the tip classes, which serve as keys as well as behaviour: an element returns the
 * typeid of its tip, and the tip manager looks for a template with the same class name. Renaming a
 * class therefore means renaming its template too. The base chosen here settles which data Init
 * receives.
 */
#pragma once

#include "progression/diary/tips/AbstractDiaryTip.h"

// The tip of each kind of task, of the main prize and of the timer. Each has a layout of its name in diary/tips/.
namespace progression {

using PlainDiaryTip = AbstractDiaryTipOf<EmptyDiaryTipInitInfo>;

// These five add nothing to the base, which colours their text and closes them on a tap. They
// still need to be separate types, since the type alone selects the layout.
class FeedPetWithTargetFoodTip final : public PlainDiaryTip {};
class CreateDollLookWithTargetClothTip final : public PlainDiaryTip {};
class CreatePetLookWithTargetClothTip final : public PlainDiaryTip {};
class CreateLookOnTargetPetTip final : public PlainDiaryTip {};
class DiaryWindowTimerTip final : public PlainDiaryTip {};

class SendDollToContestTip final : public PlainDiaryTip {
public:
    void SetConfiguration(const core::GameConfiguration& configuration) override;
};

class PetThePetTip final : public PlainDiaryTip {
public:
    void SetConfiguration(const core::GameConfiguration& configuration) override;
};

class MakePhotoTip final : public PlainDiaryTip {
public:
    void SetConfiguration(const core::GameConfiguration& configuration) override;
};

class RemoveTheTrashTip final : public PlainDiaryTip {
public:
    void SetConfiguration(const core::GameConfiguration& configuration) override;
};

class PlaySpaMiniGameTip final : public PlainDiaryTip {
public:
    void SetConfiguration(const core::GameConfiguration& configuration) override;
};

class PaintItemToTargetColorTip final : public PlainDiaryTip {
public:
    void SetConfiguration(const core::GameConfiguration& configuration) override;
};

// The one tip here built on the tag data. The manager recognises that base by a dynamic_cast and
// passes the task's tag id to Init.
class CreateLookWithTargetTagItemTip final : public AbstractDiaryTipOf<TagDiaryTipInitInfo> {
public:
    void SetConfiguration(const core::GameConfiguration& configuration) override;
    void Init(const TagDiaryTipInitInfo& info) override;
};

class DiaryWindowMainPriseTip final : public PlainDiaryTip {
public:
    void SetConfiguration(const core::GameConfiguration& configuration) override;
    void Init(const EmptyDiaryTipInitInfo& info) override;
};

}  // namespace progression
