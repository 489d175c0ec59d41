#pragma once

#include "core/entities/EntityBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "salon/problems/IBadOnFace.h"

namespace salon {

// A problem with a picture, which fades with every strike and goes at the last. The first sprite renderer on or below
// its node shows the salon's sprite that is named like that renderer's node.
//
// Layout: "hitsToDestroy", "weight", and "boxAreaSize", the margin around the picture in which a tool finds it.
class BadOnFace : public core::EntityBehaviourRiserEventOnAwake, public IBadOnFace {
public:
    Vec2 Position() const override { return GetNode().Position(); }
    int Weight() const override { return weight; }
    bool InArea(Vec2 cursorPos) const override { return Holds(Bounds, cursorPos); }
    void OnStruck() override;

protected:
    // Edges included.
    static bool Holds(const engine::Rect& box, Vec2 point);

    void Configure(engine::Settings& settings) override;
    void OnCreate() override;

    Ref<engine::SpriteRenderer> spriteRenderer;
    int hitsToDestroy = 3;
    Vec2 boxAreaSize{0.5F, 0.5F};
    int weight = 0;
    engine::Rect Bounds;
    int CurrentHealth = 0;

private:
    void OnBind() override { spriteRenderer = GetNode().GetInChildren<engine::SpriteRenderer>(); }
    void OnStart() override;
    void OnDestroy() override;
    void RiseEvent() override;
};

class Acne final : public BadOnFace {};
class Dirt final : public BadOnFace {};

}  // namespace salon
