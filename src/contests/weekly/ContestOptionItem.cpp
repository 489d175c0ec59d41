/*
 * Puts a doll's picture, effect and cross-promotion button on a card and turns a tap into a
 * choice. SetData drops the old picture before it records the new owner, and a tap later hands
 * that owner's id to the contest manager. The check mark runs in a routine of its own, so the vote
 * does not wait for it.
 */
#include "contests/weekly/ContestOptionItem.h"

#include "contests/weekly/ContestCrossPromoButton.h"
#include "contests/weekly/ContestEffect.h"
#include "contests/weekly/ContestManager.h"
#include "contests/weekly/RemotePicture.h"
#include "contests/weekly/ServerManager.h"
#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "core/web/MonoTextureLoader.h"
#include "engine/animation/Animation.h"
#include "engine/data/Log.h"
#include "engine/ui/Button.h"

namespace contests {

using core::Game;

ENGINE_COMPONENT(ContestOptionItem);

void ContestOptionItem::OnBind() {
    picture = Require<RemotePicture>("picture");
    parentForEffect = Require<ContestEffect>("parentForEffect");
    crossPromoButton = Require<ContestCrossPromoButton>("crossPromoButton");
    // Fetched without Require, so it may be null, and SetData checks it.
    setAnimation = GetNode().Get<engine::Animation>();
    chooseAnimationObject = Require("chooseAnimationObject");
}

void ContestOptionItem::OnCreate() {
    Require<engine::Button>("card")->onClick.Subscribe(this, &ContestOptionItem::OnClick);
}

void ContestOptionItem::SetData(const std::string& pictureUrl, const std::string& hardwareId,
                                const std::string& effectId) {
    // Must run while _hardwareId still names the old doll's owner, because ReleasePicture compares
    // it with the player's id. The same address keeps its texture.
    if (pictureUrl != picture->Url()) ReleasePicture();
    _hardwareId = hardwareId;
    picture->Load(pictureUrl);
    if (setAnimation) setAnimation->Play();
    parentForEffect->Show(effectId);
    crossPromoButton->ShowFor(hardwareId);
}

void ContestOptionItem::ReleasePicture() {
    // Both are read before Clear, so that the checks below speak of the old picture.
    const std::string url = picture->Url();
    const bool wasShown = picture->IsLoaded();
    picture->Clear();
    // The texture stays if it had not loaded, if the doll is the player's own, or if the winners'
    // preview has it loaded.
    if (!wasShown || _hardwareId == Game().serverManager->GetHardwareId() ||
        Game().contestManager->IsPreviewLoadedInWinners(url)) {
        return;
    }
    engine::Log("UnloadTexture {} False", url);
    // The loader keeps a picture that another view holds.
    if (!core::MonoTextureLoader::UnloadTexture(url)) engine::Log("Cannot destroy texture: " + url);
}

void ContestOptionItem::OnClick() {
    if (!picture->IsLoaded() || Game().contestManager->OptionChooseBlock()) return;
    StartRoutine(PlayChooseAnimation());
    Game().contestManager->OnOptionChoose(_hardwareId);
}

engine::Routine ContestOptionItem::PlayChooseAnimation() {
    constexpr float SECONDS = 0.8F;
    chooseAnimationObject->SetActive(true);
    Game().audioManager->PlayCheckMark();
    co_await engine::Seconds(SECONDS);
    chooseAnimationObject->SetActive(false);
}

}  // namespace contests
