#pragma once

#include "engine/async/Tween.h"
#include "engine/data/Describe.h"

// The two ways in which a button or a panel draws the eye.
namespace core {

// A fading shake that answers a tap. The fields are layout keys of the class that has one.
struct Wobble {
    float animationMaxAmplitude = 0.1F;
    int animationCycles = 5;
    float animationDuration = 0.5F;

    engine::Tween Play(engine::Ref<engine::Node> node) const;
};
BOOST_DESCRIBE_STRUCT(Wobble, (), (animationMaxAmplitude, animationCycles, animationDuration))

// A heartbeat that asks for a tap, and the pause before the next.
struct Pulse {
    float scaleDelta = 0.1F;
    engine::Ease ease = engine::Ease::InOutSine;
    int moveCount = 2;
    float duration = 0.3F;
    float cycleDelay = 3;

    engine::Tween Play(engine::Ref<engine::Node> node) const;
};

}  // namespace core
