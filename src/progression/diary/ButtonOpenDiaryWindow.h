#pragma once

#include "engine/scene/Component.h"

namespace progression {

// TODO
class ButtonOpenDiaryWindow final : public engine::Component {
public:
    void UpdateAttentionIcon() {}
};

}  // namespace progression
