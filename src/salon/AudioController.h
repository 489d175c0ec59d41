#pragma once

#include "core/entities/EventBus.h"
#include "engine/audio/AudioSource.h"
#include "salon/Types.h"
#include "salon/assets/AssetNames.h"

namespace salon {

class IAudioController : public virtual core::IGlobalSubscriber {
public:
    virtual void PlaySound(SoundName name) = 0;
    virtual void PlaySound(const engine::AudioClip& clip) = 0;
    // The voices give their length in seconds, heard or not.
    virtual void PlayDollSound(float& length) = 0;
    virtual void PlayDollSoundOnAllToolScreensCompleted(float& length) = 0;
    virtual void OnPickShower() = 0;
    virtual void OnDropShower() = 0;
};

// Asks whoever listens to play one of the salon's sounds.
void RaiseSound(SoundName name);

// The salon's sound player: the tools on the node "sounds", and the doll on "dollVoice".
class AudioController final : public engine::Component, public IAudioController {
public:
    bool IsSoundOn = false;

    void PlaySound(SoundName name) override;
    void PlaySound(const engine::AudioClip& clip) override;
    void PlayDollSound(float& length) override;
    void PlayDollSoundOnAllToolScreensCompleted(float& length) override;
    void OnPickShower() override;
    void OnDropShower() override;

private:
    void OnBind() override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    float Speak(const engine::AudioClip& voice) const;

    Ref<engine::AudioSource> sounds;
    Ref<engine::AudioSource> dollVoice;
};

}  // namespace salon
