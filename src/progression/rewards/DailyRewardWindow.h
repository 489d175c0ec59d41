#pragma once

#include "engine/scene/Component.h"

namespace progression {

// TODO
class DailyRewardWindow final : public engine::Component {
public:
    void CheckRewardAvailable() {}
};

}  // namespace progression
