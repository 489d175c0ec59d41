#pragma once

#include <functional>
#include <vector>

#include "engine/async/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class Drawable;
class Image;
class ParticleSystem;
}  // namespace engine

namespace progression {

// The upright gauge beside the pet, which fills with food and fades away when it has nothing to say.
class HungerBar final : public engine::Component {
public:
    // Ends its fades and its filling, and stands there fully visible.
    void Reset(float hunger);
    void Fill(float from, float to, std::function<void()> onFilled);
    void ShowDiamond(bool show);

    bool IsOpaque() const;
    void FadeIn(std::function<void()> onShown);
    void FadeOut(float delay);

private:
    void OnBind() override;
    void OnCreate() override;
    void Draw(float hunger);
    void SetAlpha(float alpha);
    engine::Tween Fade(float from, float to, float seconds);

    std::vector<engine::Ref<engine::Drawable>> hungerBarParts;
    engine::Ref<engine::Image> hungerBarFill;
    engine::Ref<engine::Image> hungerBarFrame;
    engine::Ref<engine::Node> hungerBarDiamondIcon;
    engine::Ref<engine::Node> hungerBarFillRF;
    engine::Ref<engine::ParticleSystem> particle;

    float maxHungerBarFillHeight = 0;
    engine::Tween filling;
    engine::Tween fading;
};

}  // namespace progression
