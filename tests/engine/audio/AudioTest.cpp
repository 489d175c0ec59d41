/*
 * Plays generated tones through AudioSource, both without a sound device and with SDL's dummy
 * driver. Without one, playback is followed through the source alone, which ends each clip by its
 * length in frames; with the dummy, SDL_mixer itself is asked what is playing and how loud. The
 * last test reads clips by name out of a bundle. Each test that needs the mixer opens it with the
 * driver it wants, and TearDown closes it.
 */
#include <SDL_mixer.h>

#include "engine/assets/Bundle.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Record.h"
#include "support/SceneTest.h"
#include "support/ZipOf.h"

namespace engine {
namespace {

// Made by sox, as the game's own sounds are.
std::string Tone(const std::string& type, float seconds) {
    const TempFolder folder;
    // sox picks the format from the extension, so the type decides the encoding as well as the
    // name.
    const std::string path = folder / "tone." + type;
    EXPECT_EQ(std::system(fmt::format("sox -n -r 22050 -c 1 '{}' synth {} sine 440 gain -6", path, seconds).c_str()),
              0);
    return Files::Read(path).value_or("");
}

class Audio : public SceneTest {
protected:
    void TearDown() override {
        SceneTest::TearDown();
        Mixer::Close();
    }

    static void OpenMixer(const char* driver) {
        // Must come before Mixer::Open, as SDL reads the variable when it starts its audio; the 1
        // overwrites a value set earlier.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Mixer::Open();
    }

    Ref<AudioSource> source = Node::Create("speaker")->Add<AudioSource>();
};

TEST_F(Audio, PlaysForTheClipsLengthWhenMutedAndWithoutASoundCard) {
    OpenMixer("no such driver");
    ASSERT_FALSE(Mixer::IsOpen());
    const AudioClip pop = AudioClip::FromBytes(Tone("wav", 0.5F), "pop");
    const AudioClip tune = AudioClip::FromBytes(Tone("ogg", 1), "tune");
    EXPECT_FLOAT_EQ(pop.Length(), 0.5F);
    EXPECT_FLOAT_EQ(tune.Length(), 1);

    source->SetMute(true);
    source->SetClip(tune);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(pop);
    // Half a second is 30 frames, so the sound is still playing after 29 and over after one more.
    RunFrames(29);
    EXPECT_TRUE(source->IsPlaying(pop));
    RunFrames(1);
    EXPECT_FALSE(source->IsPlaying(pop));
    RunFrames(100);
    // 130 frames are more than twice the tune's 60, so looping alone keeps it playing.
    EXPECT_TRUE(source->IsPlaying(tune));

    source->SetActive(false);
    // A hidden source takes no new sounds, and hiding it has stopped the looping tune.
    source->PlayOneShot(pop);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, VolumeMuteAndDestructionReachEveryOverlappingSound) {
    OpenMixer("dummy");
    ASSERT_TRUE(Mixer::IsOpen());
    source->SetClip(AudioClip::FromBytes(Tone("ogg", 60), "music"));
    source->Play();
    const AudioClip hum = AudioClip::FromBytes(Tone("wav", 30), "hum");
    source->PlayOneShot(hum, 0.5F);
    source->PlayOneShot(hum, 0.5F);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Given -1, Mix_Playing counts the busy channels: the hum plays twice at once, apart from the
    // music.
    EXPECT_EQ(Mix_Playing(-1), 2);

    source->SetVolume(0.5F);
    // A volume of -1 asks without setting. The music is at half of 128, and each hum at 0.5 * 0.5
    // * 128 = 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 4);
    source->SetMute(true);
    // No volume is below zero, so a sum of 0 means that all three are silent.
    EXPECT_EQ(Mix_VolumeMusic(-1) + Mix_Volume(0, -1) + Mix_Volume(1, -1), 0);

    source->GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(Mix_PlayingMusic() + Mix_Playing(-1), 0);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Audio, RecordsNameClipsOfTheirBundle) {
    const auto bundle =
        Bundle::FromBytes(ZipOf({{"sounds/salon/pop.wav", Tone("wav", 0.5F)}, {"sounds/bad.wav", "RIFF"}}), "salon");
    const AssetScope scope(*bundle);
    const auto clips = FromJson<std::vector<AudioClip>>(R"(["salon/pop", "pop", "", "missing"])");
    // Both names are tails of the same path and give the same clip. A name that is not found is
    // logged and leaves an empty clip, while the four bytes of "bad" throw when loaded.
    EXPECT_EQ(clips[0], clips[1]);
    EXPECT_FALSE(clips[2] || clips[3]);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("missing")));
    EXPECT_THROW(AudioClip::Load("bad"), DataError);

    bundle->Unload();
    EXPECT_EQ(clips[0].Name(), "pop");
    // A clip that was already loaded keeps its name and its sound after the bundle is gone.
    EXPECT_FLOAT_EQ(clips[0].Length(), 0.5F);
}

}  // namespace
}  // namespace engine
