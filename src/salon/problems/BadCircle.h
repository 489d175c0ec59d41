/*
 * Describes the dark circles as two eye points and a list of the eyes that are still uncovered.
 * Taking a side out of that list makes InArea stop finding that eye, and RestoreFreeSides brings
 * it back. SlowDestroy starts the fade and announces it on the bus through IBadCircleHealing.
 */
#pragma once

#include "core/entities/EventBus.h"
#include "salon/problems/BadOnFace.h"
#include "salon/problems/Markers.h"

namespace salon {

class IBadCircle : public virtual core::IGlobalSubscriber {
public:
    // Turns false when the fade has finished, not when it starts.
    virtual bool IsActiveNow() const = 0;
    virtual PointWithSide LeftPoint() const = 0;
    virtual PointWithSide RightPoint() const = 0;
    // This is the live list, so it changes as eyes are covered. Keep no iterator into it across
    // RemoveFromPointList.
    virtual const std::vector<SidesEnum>& FreeSides() const = 0;
    // That eye is covered.
    virtual void RemoveFromPointList(const PointWithSide& point) = 0;
    virtual void RemoveFromPointList(SidesEnum side) = 0;
    virtual void SlowDestroy(float timeInSeconds) = 0;
};

// Hears that the circles have begun to fade, whichever tool brought it about.
class IBadCircleHealing : public virtual core::IGlobalSubscriber {
public:
    virtual void OnHealingStarted(float timeInSeconds) = 0;
};

// The dark circles under both eyes. A tool finds them within "boxAreaSize" of an eye that is not yet covered.
class BadCircle final : public BadOnFace, public IBadCircle, public IBadOnFaceCalledFightOnEndDrag {
public:
    bool InArea(Vec2 cursorPos) const override;

    bool IsActiveNow() const override { return !_isDestroyedNow; }
    PointWithSide LeftPoint() const override { return leftPoint; }
    PointWithSide RightPoint() const override { return rightPoint; }
    const std::vector<SidesEnum>& FreeSides() const override { return freeSides; }
    void RemoveFromPointList(const PointWithSide& point) override;
    // Does nothing when the side is already gone.
    void RemoveFromPointList(SidesEnum side) override { std::erase(freeSides, side); }
    void SlowDestroy(float timeInSeconds) override;
    void RestoreFreeSides();

private:
    void OnCreate() override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    bool IsFree(SidesEnum side) const;
    // The box reaches boxAreaSize to each side of the eye, hence the doubling: with 0.5 and an eye
    // at x 1, it runs from 0.5 to 1.5.
    engine::Rect BoundsMinMax(Vec2 position) const { return engine::Rect::FromCenter(position, boxAreaSize * 2.0F); }
    Routine FadeAway(float seconds);

    PointWithSide leftPoint;
    PointWithSide rightPoint;
    bool _isDestroyedNow = false;
    // Both boxes are computed once in OnCreate, so they do not follow a point that moves later.
    engine::Rect _boundsLeft;
    engine::Rect _boundsRight;
    std::vector<SidesEnum> freeSides{SidesEnum::LeftSide, SidesEnum::RightSide};
};

}  // namespace salon
