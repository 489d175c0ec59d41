#pragma once

#include "engine/async/Tween.h"
#include "salon/Types.h"

namespace salon {

// For a tool that is held at another angle than it rests at. Angles are degrees.
class IToolRotating {
public:
    virtual ~IToolRotating() = default;

protected:
    virtual Ref<Node> Transform() const = 0;
    virtual bool IsFightNow() const = 0;

    void ImmediateRotation(float z);
    // Turns the shortest way, once the tool has finished fighting.
    void GradualRotation(float z, float time);
    void KillRotateTween();

private:
    Routine Turn(float z, float time);

    engine::Tween CurrentRotate;
};

// For a tool that makes the doll shut her eyes while it is held.
class IToolClosingEyes {
protected:
    static void CloseEyesDoll();
    static void OpenEyes();
};

}  // namespace salon
