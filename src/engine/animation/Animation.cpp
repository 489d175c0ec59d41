/*
 * Plays a clip as a linear Tween that hands its progress to AnimationClip::Sample, so the easing
 * comes from the keys alone.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/scene/Settings.h"

namespace engine {

ENGINE_COMPONENT(Animation);

void Animation::Configure(Settings& settings) {
    settings.Read("clip", defaultClip);
    settings.Read("clips", clips);
    settings.Read("playAutomatically", playAutomatically);
}

void Animation::OnEnable() {
    if (playAutomatically) {
        Play();
    }
}

void Animation::OnDisable() {
    playback.Kill(true);
}

bool Animation::Play(std::string_view name) {
    // A clip in the list wins over a default clip of the same name.
    const auto found = std::ranges::find(clips, name, &AnimationClip::Name);
    if (found == clips.end() && defaultClip.Name() != name) {
        return false;
    }
    Begin(found == clips.end() ? defaultClip : *found);
    return true;
}

void Animation::Begin(const AnimationClip& clip) {
    // Stopping comes before the check for an empty clip, so playing an empty one still ends the
    // last.
    Stop();
    if (!clip) {
        return;
    }
    playback = Tween(this, clip.Length(), [this, clip](float t) { clip.Sample(GetNode(), t * clip.Length()); })
                   .SetEase(Ease::Linear)
                   .SetLoops(clip.Loops() ? Tween::FOREVER : 1);
    clip.Sample(GetNode(), 0);
}

}  // namespace engine
