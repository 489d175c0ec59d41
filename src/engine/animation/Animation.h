#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/async/Tween.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time on its node. Hiding the node stops the clip, and leaves one that does not loop in its
// last pose, so that nothing comes back half faded.
//
// Layout: "clip" (the default one), "clips" (others, played by name), "playAutomatically" (whenever it is shown).
class Animation final : public Component {
public:
    const AnimationClip& Clip() const { return defaultClip; }
    void SetClip(AnimationClip clip) { defaultClip = std::move(clip); }
    void SetPlayAutomatically(bool value) { playAutomatically = value; }

    // Each starts from the beginning and shows the first pose at once. An unknown name gives false.
    void Play() { Begin(defaultClip); }
    bool Play(std::string_view name);
    void Stop() { playback.Kill(); }
    bool IsPlaying() const { return playback.IsPlaying(); }

private:
    void Configure(Settings& settings) override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin(const AnimationClip& clip);

    AnimationClip defaultClip;
    std::vector<AnimationClip> clips;
    bool playAutomatically = false;
    Tween playback;
};

}  // namespace engine
