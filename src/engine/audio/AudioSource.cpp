/*
 * Starts, stops and rescales sounds on the mixer, but tells by frame numbers alone whether they
 * still play. Play and PlayOneShot both go through Begin, which records the voice, its scale and
 * its end frame in a Sound. Later changes of volume or mute reach the running voices through those
 * records.
 */
#include "engine/audio/AudioSource.h"

#include "engine/async/Time.h"
#include "engine/scene/Settings.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(AudioSource);

bool AudioSource::Sound::IsPlaying() const {
    return Time::Frame() < endFrame;
}

void AudioSource::Configure(Settings& settings) {
    settings.Read("clip", clip);
    settings.Read("volume", volume);
    settings.Read("mute", mute);
    settings.Read("loop", loop);
    settings.Read("playOnEnable", playOnEnable);
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::SetClip(AudioClip value) {
    // Setting the clip that is already there lets it play on.
    if (value != clip) {
        StopOwnClip();
        clip = std::move(value);
    }
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    ApplyVolume();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    ApplyVolume();
}

void AudioSource::Play() {
    StopOwnClip();
    own = Begin(clip, 1, loop);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    // Ended one-shots are dropped here, so the list does not grow with every shot ever played.
    std::erase_if(oneShots, [](const Sound& sound) { return !sound.IsPlaying(); });
    oneShots.push_back(Begin(shot, volumeScale, false));
}

void AudioSource::Stop() {
    StopOwnClip();
    for (const Sound& sound : oneShots) {
        Mixer::Stop(sound.voice);
    }
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return own.IsPlaying() || std::ranges::any_of(oneShots, &Sound::IsPlaying);
}

bool AudioSource::IsPlaying(const AudioClip& asked) const {
    const auto playsIt = [&](const Sound& sound) { return sound.clip == asked && sound.IsPlaying(); };
    return playsIt(own) || std::ranges::any_of(oneShots, playsIt);
}

AudioSource::Sound AudioSource::Begin(const AudioClip& played, float volumeScale, bool looped) const {
    // The default Sound has end frame 0 and NO_VOICE, so it counts as ended and stopping it does
    // nothing.
    if (!played || !IsAlive() || !Enabled() || !GetNode().ActiveInHierarchy()) {
        return {};
    }
    // The length is rounded up, so a clip that ends partway through a frame counts as playing for
    // that whole frame.
    const std::int64_t endFrame =
        looped ? INT64_MAX : Time::Frame() + CeilToInt(played.Length() * Time::FRAMES_PER_SECOND);
    return {played, Mixer::Play(played, HeardVolume() * volumeScale, looped), volumeScale, endFrame};
}

void AudioSource::StopOwnClip() {
    Mixer::Stop(own.voice);
    own = {};
}

void AudioSource::ApplyVolume() const {
    Mixer::SetVolume(own.voice, HeardVolume());
    for (const Sound& sound : oneShots) {
        // The scale is kept for each shot: at volume 0.5, a shot with scale 0.4 is heard at 0.2.
        Mixer::SetVolume(sound.voice, HeardVolume() * sound.volumeScale);
    }
}

}  // namespace engine
