#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// Plays one clip of its own, which may loop, and any number of one-shots over it. Volume and mute apply at once to all
// of them. A muted source plays on in silence, and what is playing is counted in frames, so it is the same without a
// sound card. Hiding the source stops it, and a hidden source plays nothing.
//
// Layout settings: "clip", "volume", "mute", "loop", "playOnEnable".
class AudioSource final : public Component {
public:
    const AudioClip& Clip() const { return clip; }
    // A different clip stops the old one.
    void SetClip(AudioClip value);

    bool Loop() const { return loop; }
    // Counts from the next Play.
    void SetLoop(bool value) { loop = value; }

    float Volume() const { return volume; }
    void SetVolume(float value);

    bool Mute() const { return mute; }
    void SetMute(bool value);

    // Plays the source's own clip from its start.
    void Play();
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    // Stops the one-shots too.
    void Stop();

    // One-shots count.
    bool IsPlaying() const;
    bool IsPlaying(const AudioClip& asked) const;

private:
    struct Sound {
        AudioClip clip;
        Mixer::Voice voice = Mixer::NO_VOICE;
        float volumeScale = 1;
        std::int64_t endFrame = 0;

        bool IsPlaying() const;
    };

    void Configure(Settings& settings) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    Sound Begin(const AudioClip& played, float volumeScale, bool looped) const;
    void StopOwnClip();
    void ApplyVolume() const;
    float HeardVolume() const { return mute ? 0 : volume; }

    AudioClip clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnEnable = false;
    Sound own;
    std::vector<Sound> oneShots;
};

}  // namespace engine
