/*
 * Draws a tab header as chosen or not and as blocked or not, and reports taps to its listener. The
 * two states are set separately and meet in the caption, where SetActive picks the colours and
 * SetBlocked the alpha. A blocked tab still raises OnClick, so the listener has to ask Blocked
 * itself.
 */
#include "dressup/controls/MyTab.h"

#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "engine/scene/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace dressup {

ENGINE_COMPONENT(MyTab);

namespace {

constexpr float NON_ACTIVE_ICON_SCALE = 0.9F;
constexpr float BLOCKED_ALPHA = 0.51F;

}  // namespace

void MyTab::Configure(engine::Settings& settings) {
    settings.Read("tabName", tabName);
    settings.Read("nonActiveColor", nonActiveColors.fill);
    settings.Read("nonActiveOutlineColor", nonActiveColors.outline);
}

void MyTab::OnBind() {
    activeTab = Require("activeTab");
    nonActiveTab = Require("nonActiveTab");
    icon = Require<engine::Image>("icon");
    if (const auto node = GetNode().Find("editIcon")) editIcon = node->Get<engine::Image>();
    if (const auto node = GetNode().Find("inputField")) inputField = node->Get<engine::CanvasGroup>();
    caption = GetNode().GetInChildren<engine::Text>();
    // The layout's own caption colours serve as the active look. They must be read before the
    // first SetActive(false), which paints over them.
    if (caption) activeColors = {caption->Color(), caption->OutlineColor()};
}

void MyTab::SetActive(bool active) {
    activeTab->SetActive(active);
    nonActiveTab->SetActive(!active);
    icon->GetNode().SetLocalScale(active ? 1 : NON_ACTIVE_ICON_SCALE);
    if (editIcon) editIcon->SetEnabled(active);
    if (inputField) inputField->SetInteractable(active);
    if (caption) {
        const CaptionColors& colors = active ? activeColors : nonActiveColors;
        // Keeps the caption's current alpha, so a blocked tab stays at 0.51 when it is chosen or
        // left.
        caption->SetColor(colors.fill.WithAlpha(caption->Alpha()));
        caption->SetOutlineColor(colors.outline);
    }
}

void MyTab::SetBlocked(bool value) {
    blocked = value;
    const float alpha = blocked ? BLOCKED_ALPHA : 1;
    icon->SetColor(engine::Color::WHITE.WithAlpha(alpha));
    if (caption) caption->SetAlpha(alpha);
}

void MyTab::OnPointerClick(const engine::PointerEvent& /*event*/) {
    if (core::Game().Frozen()) return;
    core::Game().audioManager->PlayPop();
    OnClick.Raise(this);
}

}  // namespace dressup
