#pragma once

#include "engine/scene/Component.h"

namespace ads {

class IAnimatedBackground {
public:
    virtual ~IAnimatedBackground() = default;
    virtual void StartAnimation() = 0;
    virtual void EndAnimation() = 0;
};

// Covers the game while an advert loads.
class AdMediatorAnimatedBackground final : public engine::Component, public IAnimatedBackground {
public:
    void StartAnimation() override;
    void EndAnimation() override;
};

}  // namespace ads
