#pragma once

#include "core/entities/EntityBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "salon/Types.h"

namespace salon {

// Something laid on an eye to heal the dark circles. Its picture is the first sprite renderer on or below its node.
//
// Layout: "speedReturn" (half its speed on the way to the eye), "distanceFall" and "speedFall".
class HealingBadCircle : public core::EntityBehaviour {
public:
    Ref<engine::SpriteRenderer> spriteRenderer;

    // Settles on the nearer eye, which is then covered.
    virtual void FindParent();
    Routine HealAndFallAway(float time);

protected:
    void MoveToZeroPos();

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override { spriteRenderer = GetNode().GetInChildren<engine::SpriteRenderer>(); }

    float speedReturn = 20;
    float distanceFall = -5;
    float speedFall = 5;
};

class HealingCucumber final : public HealingBadCircle {};

// The first patch goes left and the second right, wherever they were dropped. Only the pair covers the eyes.
class HealingPatches final : public HealingBadCircle {
public:
    std::vector<SidesEnum> sidesEnum;  // The sides that the pair has taken so far.

    void FindParent() override;
};

}  // namespace salon
