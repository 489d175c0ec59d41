/*
 * Gives the tips their shared look and their closing tap. A tip configures itself on creation, and
 * the call is virtual, so a derived tip's own pictures are set in the same step.
 */
#include "progression/diary/tips/AbstractDiaryTip.h"

#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/diary/DiaryReSkinConfiguration.h"
#include "progression/diary/DiaryTasksManager.h"
#include "progression/diary/tips/DiaryTipManager.h"

namespace progression {

void AbstractDiaryTip::OnCreate() {
    SetConfiguration(core::Configuration());
}

void AbstractDiaryTip::SetConfiguration(const core::GameConfiguration& configuration) {
    Require<engine::Text>("text")->SetColor(configuration.diaryConfiguration->diaryTipTextColor);
}

void AbstractDiaryTip::SetPicture(std::string_view nodeName, const engine::Sprite& sprite) const {
    Require<engine::Image>(nodeName)->SetSprite(sprite);
}

// Closing goes through the manager, which also forgets the tapped element and stops the timed
// close.
void AbstractDiaryTip::OnPointerClick(const engine::PointerEvent& /*event*/) {
    core::Game().audioManager->PlayPop();
    core::Game().diaryTasksManager->TipManager().OnTipDeleteClick();
}

}  // namespace progression
