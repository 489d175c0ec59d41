/*
 * Plays effects on one audio source and music on another, and keeps each of the player's switches
 * as the mute flag of its source. One-off effects go through PlaySound, which decides whether they
 * are heard, while loops occupy the effects source's own clip. PlayMusic changes the music by a
 * fade held in _musicTransition, with upcomingMusic as the clip it is heading for.
 */
#include "core/audio/AudioManager.h"

#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "engine/async/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Log.h"
#include "engine/data/Random.h"
#include "engine/scene/Settings.h"
#include "events/bridge/GameEventApiBridge.h"

namespace core {
namespace {

// Length of one half of a change: fading out and fading in take this long each, 0.6 s together.
constexpr float MUSIC_FADE_SECONDS = 0.3F;

}  // namespace

ENGINE_COMPONENT(AudioManager);

void AudioManager::Configure(engine::Settings& settings) {
    settings.Read("mainMusic", mainMusic);
    settings.Read("popSound", popSound);
    settings.Read("cameraSound", cameraSound);
    settings.Read("moveDollSounds", moveDollSounds);
    settings.Read("returnDollSound", returnDollSound);
    settings.Read("checkMarkSounds", checkMarkSounds);
    settings.Read("deliveryStartedSound", deliveryStartedSound);
    settings.Read("deliveryArrivedSound", deliveryArrivedSound);
    settings.Read("undoSound", undoSound);
    settings.Read("undressSound", undressSound);
    settings.Read("deleteDollSound", deleteDollSound);
    settings.Read("magicSpell", magicSpell);
    settings.Read("coinSound", coinSound);
    settings.Read("collectGarbageSound", collectGarbageSound);
    settings.Read("petEating", petEating);
    settings.Read("petYuck", petYuck);
    settings.Read("newPet", newPet);
    settings.Read("winSound", winSound);
    settings.Read("music1", music1);
}

void AudioManager::OnBind() {
    mainAudioSource = Require<engine::AudioSource>("mainAudioSource");
    musicAudioSource = Require<engine::AudioSource>("musicAudioSource");
}

void AudioManager::OnCreate() {
    // The manager created last is the one that others reach.
    instance = this;
}

bool AudioManager::Enabled() const {
    return !mainAudioSource->Mute();
}

void AudioManager::SetEnabled(bool value) {
    mainAudioSource->SetMute(!value);
}

bool AudioManager::MusicEnabled() const {
    return !musicAudioSource->Mute();
}

void AudioManager::SetMusicEnabled(bool value) {
    // Only the mute flag changes. PlayMusic does not look at it, so the choice of music stays up
    // to date while the music is off.
    musicAudioSource->SetMute(!value);
}

void AudioManager::PlaySound(const Clip& clip, bool once) {
    // Comes before the bookkeeping below, so a sound that was not played does not block a later
    // one.
    if (!clip || !Enabled() || Game().noSound) {
        return;
    }
    if (once) {
        const float now = engine::Time::SinceStart();
        // Kept by clip name, so clips that share a name hold each other back. A 2 s clip started
        // at 10 s is refused up to and including 12 s. A name not seen before starts at 0, which
        // lets it through once the clock is running.
        float& finishTime = lastSoundFinishTime[clip.Name()];
        if (now <= finishTime) {
            return;
        }
        finishTime = now + clip.Length();
    }
    mainAudioSource->PlayOneShot(clip);
}

void AudioManager::playRandomSound(const std::vector<Clip>& clips) {
    // An empty list is silent, which lets a layout leave it out.
    if (!clips.empty()) {
        PlaySound(engine::Random::Pick(clips));
    }
}

void AudioManager::PlaySoundLooped(const Clip& clip) {
    // With sounds off the loop is not started, and switching them on later does not start it
    // either.
    if (Enabled()) {
        mainAudioSource->SetClip(clip);
        mainAudioSource->SetLoop(true);
        mainAudioSource->Play();
    }
}

void AudioManager::StopPlayingLooped() {
    // Does not ask for the switch, so a loop that was muted after it began is ended too.
    mainAudioSource->SetLoop(false);
    mainAudioSource->Stop();
}

void AudioManager::PlayUndressSound() {
    engine::Log("PlayUndressSound");
    PlaySound(undressSound, true);
}

void AudioManager::PlayCurrentEventMarkerSound() {
    // Fetched at each call, as this sound belongs to the event and not to the layout.
    PlaySound(Game().gameEventApiBridge->GetEventMarkerSound());
}

void AudioManager::PlayMusic(const Clip& musicOverride) {
    const Clip& target = musicOverride ? musicOverride : mainMusic;
    // During a fade the source may still hold the old clip, and asking for that one must call the change off.
    if (target == (_musicTransition.IsPlaying() ? upcomingMusic : musicAudioSource->Clip())) {
        return;
    }
    // Copied into a member because the callback runs later, when the caller's clip may be gone.
    upcomingMusic = target;
    // The old fade has to end first, or two of them would drive the volume at once.
    _musicTransition.Kill();
    _musicTransition = engine::Sequence(this)
                           .Append(FadeMusic(0))
                           .AppendCallback([this] {
                               musicAudioSource->SetClip(upcomingMusic);
                               musicAudioSource->Play();
                           })
                           .Append(FadeMusic(1));
    musicAudioSource->Play();
}

engine::Tween AudioManager::FadeMusic(float volume) const {
    return engine::TweenProperty(musicAudioSource, &engine::AudioSource::Volume, &engine::AudioSource::SetVolume,
                                 volume, MUSIC_FADE_SECONDS)
        .SetEase(engine::Ease::InOutSine);
}

void AudioManager::SetConfiguration(const GameConfiguration& configuration) {
    // Replaces the layout's clip as the one PlayMusic falls back to. The source gets it directly,
    // without a fade.
    mainMusic = configuration.bgMusic;
    musicAudioSource->SetClip(mainMusic);
}

}  // namespace core
