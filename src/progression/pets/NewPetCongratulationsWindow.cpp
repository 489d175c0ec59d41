/*
 * Fills one window for two occasions, chosen by whether Show gets a sprite: congratulations on a
 * new pet, or an invitation to get one. Texts are set as localization keys.
 */
#include "progression/pets/NewPetCongratulationsWindow.h"

#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizableText.h"
#include "dressup/catalogue/ItemPicture.h"
#include "engine/ui/Image.h"

namespace progression {

ENGINE_COMPONENT(NewPetCongratulationsWindow);

void NewPetCongratulationsWindow::OnBind() {
    BaseWindow::OnBind();
    image = Require<engine::Image>("image");
    title = Require<core::LocalizableText>("title");
    text = Require<core::LocalizableText>("message");
    okText = Require<core::LocalizableText>("okButton/label");
}

void NewPetCongratulationsWindow::_init() {
    BaseWindow::_init();
    OnClick("okButton", &BaseWindow::CloseButtonClick);
}

// An empty sprite is a valid argument and selects the invitation, which shows the small picture of
// the configured free first pet and plays no new-pet sound.
void NewPetCongratulationsWindow::Show(const engine::Sprite& sprite) {
    if (sprite) {
        image->SetSprite(sprite);
        title->SetKey("key.new_pet_title");
        text->SetKey("key.new_pet_congratulation");
        okText->SetKey("key.hooray");
        core::Game().audioManager->PlayNewPet();
    } else {
        image->SetSprite(dressup::SmallPictureOf(core::Configuration().freeFirstPetName));
        title->SetKey("key.get_a_pet_title");
        text->SetKey("key.get_a_pet");
        okText->SetKey("key.ok");
    }
    // The base window is shown last, when picture and texts are already in place. Both branches
    // set all four, so nothing remains from an earlier showing.
    BaseWindow::Show();
}

}  // namespace progression
