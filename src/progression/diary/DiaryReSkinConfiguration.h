#pragma once

#include "engine/data/Describe.h"
#include "engine/render/Sprite.h"

namespace progression {

// TODO
struct DiaryReSkinConfiguration {
    engine::Sprite progressBarBgInMainMenu;
    engine::Sprite progressBarFillInMainMenu;
    engine::Sprite checkmark;
    engine::Sprite openDiaryBtn;
};
BOOST_DESCRIBE_STRUCT(DiaryReSkinConfiguration, (),
                      (progressBarBgInMainMenu, progressBarFillInMainMenu, checkmark, openDiaryBtn))

}  // namespace progression
