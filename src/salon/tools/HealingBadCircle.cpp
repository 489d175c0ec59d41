/*
 * Attaches an item to an eye point, glides it to that point's origin, and later lets it drop, fade
 * and destroy itself. Plain items choose the eye by distance; patches choose by order, from what
 * sidesEnum holds when FindParent is called. The points come from IBadCircle, which is also told
 * which of them are taken.
 */
#include "salon/tools/HealingBadCircle.h"

#include <algorithm>

#include "engine/data/Lists.h"
#include "engine/scene/Settings.h"
#include "salon/AudioController.h"
#include "salon/Bus.h"
#include "salon/Motion.h"
#include "salon/problems/BadCircle.h"

namespace salon {

namespace {

constexpr float FADE_SECONDS = 1;

}  // namespace

ENGINE_COMPONENT(HealingCucumber);
ENGINE_COMPONENT(HealingPatches);

void HealingBadCircle::Configure(engine::Settings& settings) {
    settings.Read("speedReturn", speedReturn);
    settings.Read("distanceFall", distanceFall);
    settings.Read("speedFall", speedFall);
}

void HealingBadCircle::FindParent() {
    const auto distanceTo = [this](const PointWithSide& point) {
        return engine::Distance(Vec2(GetNode().Position()), Vec2(point->Transform()->Position()));
    };
    const PointWithSide left = Ask(&IBadCircle::LeftPoint);
    const PointWithSide right = Ask(&IBadCircle::RightPoint);
    // At equal distances the right point is chosen.
    const PointWithSide nearer = distanceTo(left) < distanceTo(right) ? left : right;
    // The parent is set first, because MoveToZeroPos measures and tweens the local position.
    GetNode().SetParent(nearer->Transform(), true);
    core::EventBus::RaiseEvent<IBadCircle>([&nearer](IBadCircle& circle) { circle.RemoveFromPointList(nearer); });
    MoveToZeroPos();
}

void HealingBadCircle::MoveToZeroPos() {
    const float distance = engine::Length(Vec2(GetNode().LocalPosition()));
    engine::TweenLocalPosition(Transform(), {}, SecondsFor(distance, speedReturn * 2)).OnComplete(this, [] {
        RaiseSound(SoundName::patch);
    });
}

Routine HealingBadCircle::HealAndFallAway(float time) {
    co_await engine::Seconds(time);
    // distanceFall is the local y to reach, not a length: by default an item at y 0 goes to -5.
    // The fall is not awaited, so the fade alone decides when the node is destroyed.
    TweenLocalY(Transform(), distanceFall, SecondsFor(distanceFall - GetNode().LocalPosition().y, speedFall));
    co_await engine::TweenAlpha(spriteRenderer, 0, FADE_SECONDS);
    GetNode().Destroy();
}

// The first patch comes with an empty sidesEnum and takes the left point. The second comes holding
// LeftSide, takes the right point with its picture mirrored, and then reports both sides.
void HealingPatches::FindParent() {
    const bool isSecond = engine::Holds(sidesEnum, SidesEnum::LeftSide);
    const PointWithSide point = Ask(isSecond ? &IBadCircle::RightPoint : &IBadCircle::LeftPoint);
    spriteRenderer->SetFlipX(isSecond);
    GetNode().SetParent(point->Transform(), true);
    MoveToZeroPos();
    sidesEnum.push_back(point->Side());
    if (isSecond) {
        for (const SidesEnum side : sidesEnum) {
            core::EventBus::RaiseEvent<IBadCircle>([side](IBadCircle& circle) { circle.RemoveFromPointList(side); });
        }
    }
}

}  // namespace salon
