#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace dressup {

// Squashes and stretches its node on a short tap. On the pet that counts as a cuddle.
//
// Layout: "duration", "amplitude", "amplitudeRandomAddition", "moveAmplitude", "swellingX", "swellingY",
// "swellingYInverted", "movingY", "pet", "audioClips".
class SwellOnClick final : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    static constexpr float clickMaximumTime = 0.2F;

    // Does nothing while a squash runs.
    void PlayAnimation(float coefficient);
    bool AnimationInProgress() const { return animationInProgress; }

    // A child that keeps its size and place meanwhile.
    void AddDontSwellObject(engine::Ref<engine::Node> dontSwellTransform);
    // A node whose picture fades out meanwhile.
    void AddHideOnSwellObject(engine::Ref<engine::Node> obj);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    struct DontSwellObject {
        engine::Ref<engine::Node> transform;
        engine::Vec3 position;  // Local, so that it survives a drag of the doll.
        engine::Vec3 scale;
    };

    void Configure(engine::Settings& settings) override;
    void OnUpdate() override;
    void OnDisable() override { Reset(); }

    void Deform(float progress);
    void SetHeight(float y);
    void HoldStill(engine::Vec3 stretch, float sink) const;
    void FadeHidden(float alpha) const;
    void Reset();

    float duration = 0.3F;
    float amplitude = 0.1F;
    float amplitudeRandomAddition = 0;
    float moveAmplitude = 0;
    bool swellingX = false;
    bool swellingY = false;
    bool swellingYInverted = false;
    bool movingY = false;
    bool pet = false;
    std::vector<engine::AudioClip> audioClips;
    std::vector<engine::Ref<engine::SpriteRenderer>> hideOnDeformObjects;
    std::vector<DontSwellObject> dontSwellObjects;

    engine::Vec3 startScale;
    engine::Vec3 startPosition;
    float startAnimationTime = 0;
    bool animationInProgress = false;
    float currentAmplitude = 0;
    float swellingCoefficient = 1;
    float pointerDownTime = 0;
    engine::Vec2 pointerDownPosition;
};

}  // namespace dressup
