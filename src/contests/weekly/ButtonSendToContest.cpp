/*
 * Dresses the send button for the effect it is to send and passes the click on. UpdateInfo stores
 * the window, the effect id and the resulting condition; a later click reads all three and calls
 * Send on that window. UpdateInfo therefore has to run before the first click, as nothing else
 * here sets the window.
 */
#include "contests/weekly/ButtonSendToContest.h"

#include "contests/effects/DollEffectInfo.h"
#include "contests/weekly/ContestEffect.h"
#include "contests/weekly/SendDollToContestWindow.h"
#include "core/configuration/GameConfiguration.h"
#include "core/localization/LocalizationManager.h"
#include "engine/data/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace contests {

ENGINE_COMPONENT(ButtonSendToContest);

void ButtonSendToContest::OnBind() {
    btnImage = Require<engine::Image>();
    withOutEffectDomain = {Require("withOutEffectDomain"), Require<engine::Text>("withOutEffectDomain/label")};
    withEffectDomain = {Require("withEffectDomain"), Require<engine::Text>("withEffectDomain/label"),
                        Require<engine::Image>("iconImage")};
}

void ButtonSendToContest::OnCreate() {
    // The condition is checked at the click, so an id that FindEffect did not know goes out as an
    // empty string, although _effectId still holds it.
    Require<engine::Button>()->onClick.Subscribe(
        this, [this] { _parentWindow->Send(currentCondition == ButtonCondition::WithEffect ? _effectId : ""); });
}

void ButtonSendToContest::UpdateInfo(engine::Ref<SendDollToContestWindow> window, const std::string& effectId) {
    _parentWindow = std::move(window);
    _effectId = effectId;
    const DollEffectInfo* effect = FindEffect(effectId);
    // An empty id and "none" are ordinary ways to ask for no effect, so only another unknown id is
    // logged.
    if (!effect && !effectId.empty() && effectId != "none") engine::LogError("Error. EffectInfoRequired.");
    currentCondition = effect ? ButtonCondition::WithEffect : ButtonCondition::WithOutEffect;

    const core::GameConfiguration& look = core::Configuration();
    btnImage->SetSprite(effect ? look.sendWithEffectButton : look.windowBG);
    btnImage->SetColor(effect ? engine::Color::WHITE : look.baseButtonColor);
    withEffectDomain.viewFree->SetActive(effect != nullptr);
    withOutEffectDomain.viewFree->SetActive(effect == nullptr);
    if (effect) withEffectDomain.iconImage->SetSprite(effect->miniatureIcon);
    // Each face has its own label, so the caption goes to the one just made visible.
    const auto& caption = effect ? withEffectDomain.sendTextOnButtonFree : withOutEffectDomain.sendTextOnButtonFree;
    caption->SetText(core::LocalizationManager::GetTextByKey("key.contest_send"));
}

}  // namespace contests
