#pragma once

#include "engine/ui/Image.h"

namespace core {

// Plays a strip of pictures on its node's image for a while, and is hidden between runs.
//
// Layout: "texture" (the strip), "frames", "speed" (pictures a second), "lifeTime".
class AnimatedObject final : public engine::Component {
public:
    void Run();

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnDisable() override;

    engine::Sprite texture;
    engine::Ref<engine::Image> image;
    int frames = 1;
    float speed = 0;
    float lifeTime = 0;
    engine::RoutineHandle currentAnimation;
};

}  // namespace core
