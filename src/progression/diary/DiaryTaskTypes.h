/*
 * Numbers the types of task and their sub-types, and describes them so that a stored number can be
 * checked at run time. The sub-types start at 0, 100, 200 and 300, which makes
 * PaintItemToTargetColor 102; a name inserted before it would shift that number.
 */
#pragma once

#include "engine/data/Describe.h"

// The kinds of diary task. Diary files store their numbers.
namespace progression {

enum class DiaryTaskType { SimpleTask, TaskWithProgress, TaskWithItemPreview, TaskWithItemTag };
BOOST_DESCRIBE_ENUM(DiaryTaskType, SimpleTask, TaskWithProgress, TaskWithItemPreview, TaskWithItemTag)

enum class DiarySimpleTaskType { SendDollToContest, PetThePet, MakePhoto };
// A sub-type missing from its description fails IsKnown, and a diary that holds it is then not
// intact.
BOOST_DESCRIBE_ENUM(DiarySimpleTaskType, SendDollToContest, PetThePet, MakePhoto)

enum class DiaryTaskWithProgressType { RemoveTheTrash = 100, PlaySpaMiniGame, PaintItemToTargetColor };
BOOST_DESCRIBE_ENUM(DiaryTaskWithProgressType, RemoveTheTrash, PlaySpaMiniGame, PaintItemToTargetColor)

enum class DiaryTaskWithItemPreviewType {
    FeedPetWithTargetFood = 200,
    CreateDollLookWithTargetCloth,
    CreatePetLookWithTargetCloth,
    CreateLookOnTargetPet,
};
BOOST_DESCRIBE_ENUM(DiaryTaskWithItemPreviewType, FeedPetWithTargetFood, CreateDollLookWithTargetCloth,
                    CreatePetLookWithTargetCloth, CreateLookOnTargetPet)

enum class DiaryTaskWithTagType { CreateLookWithTargetTagItem = 300 };
BOOST_DESCRIBE_ENUM(DiaryTaskWithTagType, CreateLookWithTargetTagItem)

}  // namespace progression
