#pragma once

#include "engine/scene/Component.h"

namespace ads {

// TODO
class AppsFlyerController final : public engine::Component {
public:
    void Init() {}
};

}  // namespace ads
