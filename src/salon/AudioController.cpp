/*
 * Plays the salon's sounds through two sources, so a tool sound and the doll's voice do not block
 * each other. IsSoundOn decides whether a sound may start, but not whether the shower may stop.
 * The looping shower shares its source with the one-shot sounds, so while it runs it also holds
 * back those that wait for silence.
 */
#include "salon/AudioController.h"

#include "salon/assets/AudioResourcesHandler.h"

namespace salon {

ENGINE_COMPONENT(AudioController);

void RaiseSound(SoundName name) {
    core::EventBus::RaiseEvent<IAudioController>([name](IAudioController& audio) { audio.PlaySound(name); });
}

void AudioController::OnBind() {
    sounds = Require<engine::AudioSource>("sounds");
    dollVoice = Require<engine::AudioSource>("dollVoice");
}

void AudioController::PlaySound(SoundName name) {
    if (!IsSoundOn) {
        return;
    }
    const engine::AudioClip clip = AudioResourcesHandler::GetSounds(NameOf(name));
    // These two are asked for at every move of the finger.
    const bool waitsForSilence = name == SoundName::brush || name == SoundName::tweezers;
    if (!waitsForSilence || !sounds->IsPlaying()) {
        sounds->PlayOneShot(clip);
    }
}

void AudioController::PlaySound(const engine::AudioClip& clip) {
    if (IsSoundOn && !sounds->IsPlaying()) {
        sounds->PlayOneShot(clip);
    }
}

void AudioController::PlayDollSound(float& length) {
    length = Speak(AudioResourcesHandler::GetRandomDollVoice());
}

void AudioController::PlayDollSoundOnAllToolScreensCompleted(float& length) {
    length = Speak(AudioResourcesHandler::GetSounds(NameOf(SoundName::voice_on_all_tool_screens_completed)));
}

// The length is that of the requested clip, even when another voice is still playing and this one
// is dropped.
float AudioController::Speak(const engine::AudioClip& voice) const {
    if (IsSoundOn && !dollVoice->IsPlaying()) {
        dollVoice->PlayOneShot(voice);
    }
    return voice.Length();
}

void AudioController::OnPickShower() {
    if (IsSoundOn) {
        sounds->SetClip(AudioResourcesHandler::GetSounds(NameOf(SoundName::shower)));
        sounds->SetLoop(true);
        sounds->Play();
    }
}

// Does not look at IsSoundOn, so a loop that began earlier ends even if the sound has been
// switched off since.
void AudioController::OnDropShower() {
    sounds->Stop();
    sounds->SetClip({});
    sounds->SetLoop(false);
}

}  // namespace salon
