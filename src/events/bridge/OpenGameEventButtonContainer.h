#pragma once

#include "engine/scene/Component.h"

namespace events {

// TODO
class OpenGameEventButtonContainer final : public engine::Component {
public:
    void StartAnimation() {}
    void StopAnimation() {}
};

}  // namespace events
