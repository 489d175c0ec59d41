#pragma once

#include "engine/async/Event.h"
#include "engine/render/Drawable.h"
#include "engine/render/SkeletonData.h"

#include <optional>

namespace engine {

// Plays SkeletonData around its node, one animation at a time, in the world or under a Canvas alike. It rests while
// hidden. With no animation it shows the bones as they are listed.
//
// Layout keys, beside Drawable's: "skeleton", "animation", "loop" (true).
class SkeletonAnimation final : public Drawable {
public:
    // On a new last child of the parent: at its origin, at scale one, on its layer.
    static Ref<SkeletonAnimation> Create(SkeletonData data, Ref<Node> parent);

    const SkeletonData& Data() const { return data; }
    void SetData(SkeletonData value);

    // Starts from the beginning, and the animation before it reports nothing more. One that does not loop stays on its
    // last pose. An unknown name is logged, and changes nothing.
    void Play(std::string_view name, bool loop);
    // Empty when none was started.
    std::string CurrentAnimation() const;
    bool IsPlaying() const { return playing; }

    void Draw(Painter& painter) const override;

    Event<const std::string&> onEvent;     // With the event's name.
    Event<const std::string&> onComplete;  // With the animation's name: at its end, or at the end of each loop.

private:
    void Configure(Settings& settings) override;
    void OnUpdate() override;

    SkeletonData data;
    std::optional<std::size_t> animation;
    bool looping = false;
    bool playing = false;
    float time = 0;
    std::size_t nextEvent = 0;
    unsigned playCount = 0;
};

}  // namespace engine
