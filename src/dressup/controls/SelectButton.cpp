/*
 * Shows a named picture in a frame and turns taps into selection events. Whether the button is
 * selected is stored nowhere but in the active state of its frame, which Select and Deselect
 * switch. A press shrinks the face, the release springs it back, and the click then selects and
 * raises OnClick.
 */
#include "dressup/controls/SelectButton.h"

#include <utility>

#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "engine/async/Tween.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace dressup {

ENGINE_COMPONENT(SelectButton);

namespace {

constexpr float SMALL_SCALE = 0.5F;
constexpr float PRESSED_SCALE = 0.93F;
constexpr float RELAX_SECONDS = 0.22F;

}  // namespace

void SelectButton::Configure(engine::Settings& settings) {
    settings.Read("optionalElements", optionalElements);
    settings.Read("hideOnClickElements", hideOnClickElements);
}

void SelectButton::OnBind() {
    face = Require("face");
    selectFrame = Require<engine::Image>("selectFrame");
    if (const auto node = GetNode().Find("outlineFrame")) outlineFrame = node->Require<engine::Image>();
    if (const auto node = GetNode().Find("image")) image = node->Require<engine::Image>();
    if (const auto node = GetNode().Find("innerImage")) innerImage = node->Require<engine::Image>();
    if (const auto node = GetNode().Find("text")) text = node->Require<engine::Text>();
}

void SelectButton::Select(bool withoutCallback) {
    core::DebugLog::Log("Select " + buttonName);
    // The frame goes on before the event, so listeners already see the button as selected. The
    // event is raised for a selected button too, which lets the strip notice a second tap.
    selectFrame->SetActive(true);
    if (!withoutCallback) OnClick.Raise(this);
}

void SelectButton::Deselect() {
    selectFrame->SetActive(false);
}

bool SelectButton::IsSelected() const {
    return selectFrame->ActiveSelf();
}

void SelectButton::SetSprite(const engine::Sprite& sprite, bool inner, bool small) {
    Init();
    if (inner && innerImage) {
        innerImage->SetSprite(sprite);
        // The scale is written in both cases, since a reused button may still be at half size from
        // its last picture.
        innerImage->GetNode().SetLocalScale(small ? SMALL_SCALE : 1);
    } else if (image) {
        image->SetSprite(sprite);
    }
    // The sprite's name becomes the button's identity, by which the strip finds it, so sprites
    // need their names before they come here.
    buttonName = sprite.Name();
    GetNode().SetName(buttonName);
}

void SelectButton::SetColor(engine::Color color, bool inner) {
    if (const auto target = inner && innerImage ? innerImage : image) target->SetColor(color);
    buttonColor = color;
}

void SelectButton::SetFrameColor(engine::Color color) {
    if (outlineFrame) outlineFrame->SetColor(color);
}

void SelectButton::SetText(const std::string& value) {
    if (text) text->SetText(value);
}

void SelectButton::DisposeSprite(const SpriteHandler& dispose, bool inner) const {
    const auto shown = inner ? innerImage : image;
    if (dispose && shown) dispose(shown->GetSprite());
}

void SelectButton::ShowOptionalElement(int index, bool show) {
    // An index outside the list is ignored. With no optional elements, index 0 fails the test 0 <
    // 0, so the strip can ask for the mark on such a layout too.
    if (index >= 0 && std::cmp_less(index, optionalElements.size())) Require(optionalElements[index])->SetActive(show);
}

void SelectButton::OnPointerDown(const engine::PointerEvent& /*event*/) {
    if (core::Game().Frozen()) return;
    // A press within 0.22 seconds of the last release would otherwise compete with the tween that
    // is still growing the face.
    engine::Tween::KillAll(face.Get());
    face->SetLocalScale(PRESSED_SCALE);
}

void SelectButton::Relax() {
    engine::Tween::KillAll(face.Get());
    engine::TweenScale(face, 1.0F, RELAX_SECONDS).SetEase(engine::Ease::OutBack);
}

void SelectButton::OnPointerClick(const engine::PointerEvent& /*event*/) {
    if (core::Game().Frozen()) return;
    for (const std::string& name : hideOnClickElements) Require(name)->SetActive(false);
    // This must be tested before Select, which turns the frame on and would silence every tap.
    if (!IsSelected() && !noSound) core::Game().audioManager->PlayPop();
    Select();
}

}  // namespace dressup
