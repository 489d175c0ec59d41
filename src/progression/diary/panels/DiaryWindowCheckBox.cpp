/*
 * Dresses a check box from the configuration and shows or hides its mark, while the box itself
 * stays.
 */
#include "progression/diary/panels/DiaryWindowCheckBox.h"

#include "core/configuration/GameConfiguration.h"
#include "engine/ui/Image.h"
#include "progression/diary/DiaryReSkinConfiguration.h"

namespace progression {

ENGINE_COMPONENT(DiaryWindowCheckBox);

void DiaryWindowCheckBox::OnBind() {
    checkBox = Require<engine::Image>();
    checkMark = Require<engine::Image>("checkMark");
}

// Whether the whole box shows is a separate matter, set by the window through SetActive.
void DiaryWindowCheckBox::SetEnable(bool ticked) {
    checkMark->SetActive(ticked);
}

void DiaryWindowCheckBox::SetConfiguration(const core::GameConfiguration& configuration) {
    checkBox->SetSprite(configuration.diaryConfiguration->checkBox);
    checkMark->SetSprite(configuration.diaryConfiguration->checkmark);
}

}  // namespace progression
