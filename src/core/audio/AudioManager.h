#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/async/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace core {

struct GameConfiguration;

// The game's one sound service: effects on one source and music on another, each with the player's switch.
//
// Layout: the clips, by their field names. The nodes "mainAudioSource" and "musicAudioSource" carry the sources.
class AudioManager final : public engine::Component {
public:
    using Clip = engine::AudioClip;

    static inline engine::Ref<AudioManager> instance;

    Clip mainMusic;
    Clip popSound;
    Clip cameraSound;
    std::vector<Clip> moveDollSounds;
    Clip returnDollSound;
    std::vector<Clip> checkMarkSounds;
    Clip deliveryStartedSound;
    Clip deliveryArrivedSound;
    Clip undoSound;
    Clip undressSound;
    Clip deleteDollSound;
    Clip magicSpell;
    Clip coinSound;
    Clip collectGarbageSound;
    Clip petEating;
    Clip petYuck;
    Clip newPet;
    Clip winSound;
    Clip music1;

    // The sound switch, which stands in place of the component's own flag.
    bool Enabled() const;
    void SetEnabled(bool value);
    bool MusicEnabled() const;
    void SetMusicEnabled(bool value);

    // Layered over what is playing. With `once`, a clip does not overlap itself.
    void PlaySound(const Clip& clip, bool once = false);
    void playRandomSound(const std::vector<Clip>& clips);
    void PlaySoundLooped(const Clip& clip);
    void StopPlayingLooped();

    // Fades over to that clip, or to the main music. The clip that is playing already goes on undisturbed.
    void PlayMusic(const Clip& musicOverride = {});
    void SetConfiguration(const GameConfiguration& configuration);

    const Clip& PopSound() const { return popSound; }
    void PlayPop() { PlaySound(popSound); }
    void PlayCamera() { PlaySound(cameraSound); }
    void PlayDollMove() { playRandomSound(moveDollSounds); }
    void PlayDollReturned() { PlaySound(returnDollSound); }
    void PlayCheckMark() { playRandomSound(checkMarkSounds); }
    void PlayDeliveryStarted() { PlaySound(deliveryStartedSound); }
    void PlayDeliveryArrived() { PlaySound(deliveryArrivedSound); }
    void PlayUndoSound() { PlaySound(undoSound); }
    void PlayUndressSound();
    void PlayDeleteDollSound() { PlaySound(deleteDollSound); }
    void PlayMagicSpell() { PlaySound(magicSpell); }
    void PlayCoin() { PlaySound(coinSound); }
    void PlayCollectGarbage() { PlaySound(collectGarbageSound); }
    void PlayPetWellFed() { PlaySound(petYuck); }
    void PlayPetFeeding() { PlaySound(petEating); }
    void PlayNewPet() { PlaySound(newPet); }
    void PlayWinSound() { PlaySound(winSound); }
    void PlayCurrentEventMarkerSound();

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;
    engine::Tween FadeMusic(float volume) const;

    engine::Ref<engine::AudioSource> mainAudioSource;
    engine::Ref<engine::AudioSource> musicAudioSource;
    std::map<std::string, float> lastSoundFinishTime;
    engine::Tween _musicTransition;
    Clip upcomingMusic;
};

}  // namespace core
