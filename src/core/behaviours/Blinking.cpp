/*
 * Alternates between open and closed eyes on a timer. OnUpdate waits for nextChange, and
 * SetBlinking makes the swap and sets the next deadline. Nothing moves until Init supplies the
 * renderer of the open eyes, and the sprite on show can veto a blink through EyesCanBlink.
 */
#include "core/behaviours/Blinking.h"

#include "core/game/GManager.h"
#include "core/records/FeatureItem.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/async/Time.h"
#include "engine/data/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(Blinking);

void Blinking::Configure(engine::Settings& settings) {
    settings.Read("notBlinkingInterval", notBlinkingInterval);
    settings.Read("blinkingInterval", blinkingInterval);
    settings.Read("blinkingSprite", blinkingSpriteName);
}

void Blinking::OnBind() {
    blinkingSprite = GetNode().Parent()->Require(blinkingSpriteName);
}

void Blinking::Init(engine::Ref<engine::SpriteRenderer> eyes) {
    // As blinking starts out true and nextChange at 0, the first update after this opens the eyes,
    // which hides the closed ones and begins the first interval.
    spriteRenderer = std::move(eyes);
}

void Blinking::SetBlinkingSprite(engine::Sprite sprite) {
    if (const auto closedEyes = blinkingSprite->Get<engine::SpriteRenderer>()) {
        closedEyes->SetSprite(std::move(sprite));
    }
}

void Blinking::OpenEyes() {
    if (spriteRenderer) {
        SetBlinking(false, notBlinkingInterval);
    }
}

void Blinking::OnUpdate() {
    if (!spriteRenderer) {
        return;
    }
    if (!blinking) {
        ExpectClosedEyes();
    }
    if (engine::Time::SinceStart() < nextChange) {
        return;
    }
    if (blinking) {
        OpenEyes();
    } else if (EyesCanBlink()) {
        SetBlinking(true, blinkingInterval);
    } else {
        // Eyes that cannot blink now are asked again after a whole cycle, 3.62 s by default.
        nextChange = engine::Time::SinceStart() + blinkingInterval + notBlinkingInterval;
    }
}

// The closed eyes show for a moment only, which must not wait for their picture.
void Blinking::ExpectClosedEyes() const {
    const auto closedEyes = blinkingSprite->Get<engine::SpriteRenderer>();
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (closedEyes && camera) {
        const engine::Rect bounds = closedEyes->Bounds();
        // The size is that on the screen, taken between the projected corners of the bounds, which
        // is why a camera is needed.
        engine::Painter::Expect(closedEyes->GetSprite(),
                                camera->WorldToScreen(bounds.Max()) - camera->WorldToScreen(bounds.Min()));
    }
}

bool Blinking::EyesCanBlink() const {
    // Without eyes on show, a blink would make closed ones appear from nowhere.
    if (!spriteRenderer->GetSprite() || !spriteRenderer->ActiveSelf()) {
        return false;
    }
    // The first two parts of the name identify the item: "eyes_12_blue" is looked up as "eyes_12".
    // A name without an underscore, or one with no item, may blink.
    const std::vector<std::string> parts = engine::Split(spriteRenderer->GetSprite().Name(), '_');
    if (parts.size() < 2) {
        return true;
    }
    const auto item = Game().dollEditorManager->GetFeatureItem(parts[0] + "_" + parts[1]);
    return !item || item->blinking;
}

void Blinking::SetBlinking(bool value, float seconds) {
    blinking = value;
    nextChange = engine::Time::SinceStart() + seconds;
    // Collected anew at each swap, so layers added since the last one are included. Only their
    // renderers are switched, which leaves the nodes' active flags to others.
    for (const auto& layer : spriteRenderer->GetNode().GetAllInChildren<engine::SpriteRenderer>()) {
        layer->SetEnabled(!blinking);
    }
    blinkingSprite->SetActive(blinking);
}

}  // namespace core
