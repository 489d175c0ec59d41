#pragma once

#include "engine/async/Ease.h"
#include "engine/data/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Affine.h"

#include <vector>

namespace engine {

// What a SkeletonData holds; its header describes the file.
struct Skeleton {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        Vec2 position{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};
        float alpha = 1;
        Sprite sprite;
        std::optional<Vec2> pivot;
        Color color;
        bool additive = false;
        int order = 0;
    };

    template <class Value>
    struct Key {
        float time = 0;
        Value value{};
        Ease ease = Ease::Linear;
    };
    template <class Value>
    using Channel = std::vector<Key<Value>>;

    struct Motion {
        Channel<float> x, y, rotation, scale, scaleX, scaleY, alpha;
        Channel<Color> color;
        Channel<Sprite> sprite;
        float period = 0;
        float phase = 0;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Motion> motions;  // One for each bone.
        Channel<std::string> events;
    };

    // A bone at one moment, in art pixels from the skeleton's origin.
    struct Pose {
        Affine placement;
        float alpha = 1;
        Color color;
        const Sprite* sprite = nullptr;
    };

    // One for each bone. Without an animation, the bones as they are listed.
    std::vector<Pose> PosesAt(const Animation* animation, float time) const;
    std::optional<std::size_t> FindAnimation(std::string_view name) const;

    std::vector<Bone> bones;
    std::vector<std::size_t> drawingOrder;
    std::vector<Animation> animations;
};

}  // namespace engine
