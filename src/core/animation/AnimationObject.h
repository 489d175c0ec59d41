#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <vector>

namespace core {

// A keyframe. Its type and easing belong to the stretch that ends at it.
struct AnimationObjectFrame {
    static constexpr int POSITION = 1;
    static constexpr int SCALE = 3;  // Animates nothing.
    static constexpr int COLOR = 4;
    static constexpr int ANIMATION_LINEAR = 0;
    static constexpr int ANIMATION_QUART = 4;

    static AnimationObjectFrame CreateColorObjectFrame(float time, float r, float g, float b, float a);
    static AnimationObjectFrame CreatePositionObjectFrame(float time, float x, float y, float z);

    float time = 0;
    int type = 0;
    int easeType = ANIMATION_LINEAR;
    // The image takes this colour on reaching the keyframe, whatever its type.
    engine::Color color{0, 0, 0, 0};
    engine::Vec3 position;
};

// Keyframes for the colour of an image and the local position of a node. Fill it in, hand it to the AnimationManager
// and leave it alone. Without an image it changes nothing.
class AnimationObject {
public:
    void AddFrame(const AnimationObjectFrame& frame) { frames.push_back(frame); }
    bool Finished() const { return finished; }

    engine::Ref<engine::Node> animatedObject;
    engine::Ref<engine::Image> image;
    bool removeIfInactive = false;
    bool resetIfInactive = false;
    bool looped = false;
    bool resetInTheEnd = true;

private:
    friend class AnimationManager;

    void Begin();
    void Advance();
    void Reset();
    void BeginSegment(std::size_t index);
    void UpdateState();
    void End();

    std::vector<AnimationObjectFrame> frames;
    std::size_t currentFrame = 0;
    bool finished = false;
    float startTime = 0;
    engine::Color startColor;
    engine::Vec3 startPosition;
    engine::Vec3 startScale;
    engine::Vec3 intermediateStartPosition;
};

}  // namespace core
