#pragma once

#include "engine/scene/Component.h"

namespace ads {

// TODO
class AdjustManager final : public engine::Component {
public:
    engine::Routine PreInit() { co_return; }
    bool TrackingApprovedBySystem() const { return false; }
    std::string GetAdjustVersion() const { return {}; }
    void Init() {}
    void SetEnabled(bool /*enabled*/) {}
};

}  // namespace ads
