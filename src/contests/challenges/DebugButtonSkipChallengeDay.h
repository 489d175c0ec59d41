#pragma once

#include "engine/ui/Button.h"

namespace contests {

// For developers: makes today's challenge reward count as not taken yet.
class DebugButtonSkipChallengeDay final : public engine::Component {
private:
    void OnBind() override;
    void OnEnable() override;

    engine::Ref<engine::Button> btn;
};

}  // namespace contests
