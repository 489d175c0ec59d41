#pragma once

#include "salon/problems/BadOnFace.h"

namespace salon {

// A stray hair, which falls off the face when it is plucked. Its first strike puts it out of the tweezers' reach, so
// its layout must give it one hit only.
//
// Layout, beside BadOnFace's: "fallSpeed", "fallDistance".
class EyebrowHair final : public BadOnFace, public IBadOnFaceCalledFightSecondTime {
public:
    void OnStruck() override;

private:
    void Configure(engine::Settings& settings) override;

    float fallSpeed = 5;
    float fallDistance = 10;
};

// The stray hairs around one eyebrow, which are its children.
//
// Layout: "side".
class EyebrowHairs final : public core::EntityBehaviour {
public:
    SidesEnum side = SidesEnum::None;

private:
    void Configure(engine::Settings& settings) override;
};

}  // namespace salon
