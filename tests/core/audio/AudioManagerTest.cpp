/*
 * Drives the audio manager of a started game and looks at its two sources, one for effects and one
 * for music. SetUp runs two seconds first, because the music test begins by expecting full volume.
 * Time has to be run between the calls, since repeated effects and changes of music both depend on
 * it.
 */
#include "core/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "support/game/StartedGameTest.h"

namespace core {
namespace {

class AudioManagerTest : public StartedGameTest {
protected:
    void SetUp() override {
        Start();
        RunSeconds(2);
        audio = Game().audioManager.Get();
        effects = audio->GetNode().Require<engine::AudioSource>("mainAudioSource");
        music = audio->GetNode().Require<engine::AudioSource>("musicAudioSource");
    }

    engine::Ref<AudioManager> audio;
    engine::Ref<engine::AudioSource> effects;
    engine::Ref<engine::AudioSource> music;
};

TEST_F(AudioManagerTest, EffectsObeyTheSwitchAndTheGamesSilenceAndNeedNotOverlap) {
    audio->SetEnabled(false);
    audio->PlayPop();
    audio->SetEnabled(true);
    Game().noSound = true;
    audio->PlayPop();
    // One check covers both refusals, as either pop would have left the source playing.
    EXPECT_FALSE(effects->IsPlaying());

    Game().noSound = false;
    audio->PlayUndressSound();
    EXPECT_TRUE(effects->IsPlaying(audio->undressSound));
    effects->Stop();
    audio->PlayUndressSound();
    // Stopping the source does not free the sound for another play; its own length has to pass
    // first.
    EXPECT_FALSE(effects->IsPlaying());
    RunSeconds(audio->undressSound.Length() + 0.1);
    audio->PlayUndressSound();
    EXPECT_TRUE(effects->IsPlaying());
}

TEST_F(AudioManagerTest, TheMusicThatWasAskedForLastEndsUpAtFullVolume) {
    audio->PlayMusic();
    RunSeconds(0.2);
    EXPECT_EQ(music->Volume(), 1) << "what plays already is left alone";

    audio->PlayMusic(audio->music1);
    RunSeconds(0.2);
    EXPECT_LT(music->Volume(), 0.5F);
    // This request arrives while the volume is still falling for music1, and it has to win over
    // the change under way.
    audio->PlayMusic();
    RunSeconds(1);
    EXPECT_TRUE(music->IsPlaying(audio->mainMusic));

    audio->PlayMusic(audio->music1);
    RunSeconds(1);
    EXPECT_TRUE(music->IsPlaying(audio->music1));
    EXPECT_EQ(music->Volume(), 1);
}

}  // namespace
}  // namespace core
