/*
 * Draws the hunger gauge and animates it with two independent tweens, one for the fill and one for
 * the transparency. Each is kept in a field, so that a new animation of its kind, or Reset, can
 * end the one before it. Reset may therefore be called at any time.
 */
#include "progression/pets/HungerBar.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "progression/pets/PetRules.h"

namespace progression {

ENGINE_COMPONENT(HungerBar);

namespace {

constexpr float FILL_SECONDS = 1;
constexpr float FADE_IN_SECONDS = 0.25F;
constexpr float FADE_OUT_SECONDS = 1;

// The sparkles' emitter at a full bar. The layout places its parent so that it stays in the middle of the fill.
const engine::Vec3 FULL_SHAPE_SCALE(0.1F, 1.6F, 5);
const engine::Vec3 FULL_PARTICLE_POSITION(0, -100, -10);

}  // namespace

void HungerBar::OnBind() {
    hungerBarParts = GetNode().GetAllInChildren<engine::Drawable>();
    hungerBarFill = Require<engine::Image>("hungerBarFill");
    hungerBarFrame = Require<engine::Image>("hungerBarFrame");
    hungerBarDiamondIcon = Require("hungerBarDiamondIcon");
    hungerBarFillRF = &hungerBarFill->GetNode();
    particle = Require<engine::ParticleSystem>("particle");
}

// The height from the layout counts as a full bar. It has to be read before the first Draw, which
// changes that very size.
void HungerBar::OnCreate() {
    maxHungerBarFillHeight = hungerBarFillRF->Size().y;
}

void HungerBar::Reset(float hunger) {
    // Both tweens end before the new values are set; one still running would overwrite them.
    filling.Kill();
    fading.Kill();
    SetAlpha(1);
    Draw(hunger);
    particle->Clear();
    SetActive(true);
}

void HungerBar::Fill(float from, float to, std::function<void()> onFilled) {
    filling.Kill();
    filling = engine::TweenValue(this, from, to, FILL_SECONDS, [this](float hunger) {
                  Draw(hunger);
              }).OnComplete(this, std::move(onFilled));
}

void HungerBar::Draw(float hunger) {
    // The sparkles follow the fill. With a full height of 200 and hunger at half of FULL_HUNGER, a
    // whole number, the fill is 100 high, the emitter's y scale drops from 1.6 to 0.8, and its y
    // moves from -100 to -50.
    const float height = maxHungerBarFillHeight * hunger / FULL_HUNGER;
    hungerBarFillRF->SetSize({hungerBarFillRF->Size().x, height});

    const float share = std::nearbyint(hunger) / FULL_HUNGER;
    const float shift = std::nearbyint((maxHungerBarFillHeight - height) / 2);
    particle->SetShapeScale(FULL_SHAPE_SCALE * engine::Vec3(1, share, 1));
    particle->GetNode().SetLocalPosition(FULL_PARTICLE_POSITION + engine::Vec3(0, shift, 0));
}

void HungerBar::ShowDiamond(bool show) {
    hungerBarDiamondIcon->SetActive(show);
}

// SetAlpha gives all parts the same value, so the frame can speak for the whole bar.
bool HungerBar::IsOpaque() const {
    return hungerBarFrame->Alpha() == 1;
}

void HungerBar::FadeIn(std::function<void()> onShown) {
    SetActive(true);
    Fade(0, 1, FADE_IN_SECONDS).OnComplete(this, std::move(onShown));
}

// The node is switched off only when the fade is complete. A FadeIn or Reset before that kills
// this tween, the delay included.
void HungerBar::FadeOut(float delay) {
    Fade(1, 0, FADE_OUT_SECONDS).SetDelay(delay).OnComplete(this, [this] { SetActive(false); });
}

// The tween is returned so that the callers can add a delay or a completion step to it.
engine::Tween HungerBar::Fade(float from, float to, float seconds) {
    fading.Kill();
    fading = engine::TweenValue(this, from, to, seconds, [this](float alpha) { SetAlpha(alpha); });
    return fading;
}

void HungerBar::SetAlpha(float alpha) {
    for (const auto& part : hungerBarParts) {
        part->SetAlpha(alpha);
    }
}

}  // namespace progression
