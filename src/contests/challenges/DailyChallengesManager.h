#pragma once

#include "engine/scene/Component.h"

namespace contests {

// TODO
class DailyChallengesManager final : public engine::Component {
public:
    void Init() {}
};

}  // namespace contests
