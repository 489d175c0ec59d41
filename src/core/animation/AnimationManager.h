#pragma once

#include "core/animation/AnimationObject.h"

#include <memory>
#include <vector>

namespace core {

// Advances every keyframe animation once a frame, and drops it when it has ended or its node is destroyed.
class AnimationManager final : public engine::Component {
public:
    // Starts the animation, unless it is running already.
    void Add(std::shared_ptr<AnimationObject> animation);

private:
    void OnUpdate() override;

    std::vector<std::shared_ptr<AnimationObject>> list;
};

}  // namespace core
