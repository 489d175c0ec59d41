#pragma once

#include "engine/scene/Component.h"

namespace core {

// Keeps its panel, whose parent covers the screen, clear of notches at the top and the sides.
class SafeZoneScaler final : public engine::Component {
public:
    void SetSizeOfSafeArea();

private:
    void OnStart() override { SetSizeOfSafeArea(); }
};

}  // namespace core
