#pragma once

#include "engine/scene/Component.h"

namespace ads {

// Starts the second attribution service. Start-up calls it once, and never for a child.
class AppsFlyerController final : public engine::Component {
public:
    static void Init();
};

}  // namespace ads
