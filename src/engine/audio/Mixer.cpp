/*
 * Plays clips through SDL_mixer, each either decoded whole onto one of the channels or streamed as
 * the single piece of music. Open creates the device record that the other calls check first, so
 * they do nothing while the mixer is closed. Play hands out a new voice number and stores it
 * beside the sound; SetVolume and Stop look that number up again, and a voice whose place was
 * taken over is no longer found.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/SoundData.h"
#include "engine/data/Log.h"
#include "engine/data/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 32;
// Decoding a longer sound whole would hold up a frame, so it is streamed. There is one stream.
constexpr float STREAM_FROM_SECONDS = 5;

struct Playing {
    Mixer::Voice voice = Mixer::NO_VOICE;
    std::shared_ptr<SoundData> sound;  // The sound card reads it while it plays.
};

// Members are destroyed in reverse order, so the stream is freed before the sound whose bytes it
// reads.
struct Device {
    std::array<Playing, CHANNELS> channels;
    Playing streamed;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream{nullptr, Mix_FreeMusic};
};

std::unique_ptr<Device> device;
// Lives outside the device so that counting goes on after Close and Open; otherwise an old voice
// could match a new sound.
Mixer::Voice lastVoice = Mixer::NO_VOICE;

// SDL_mixer's full volume is 128, so 0.5 becomes 64.
int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

// The reader does not copy the bytes, so the sound must outlive whatever reads from it.
SDL_RWops* Reader(const SoundData& sound) {
    return SDL_RWFromConstMem(sound.bytes.data(), static_cast<int>(sound.bytes.size()));
}

// The mark makes Play turn the sound away from then on, so the error is logged once and not at
// every attempt.
Mixer::Voice GiveUpOn(SoundData& sound) {
    LogError("Cannot decode the sound {}: {}", sound.name, Mix_GetError());
    sound.undecodable = true;
    return Mixer::NO_VOICE;
}

Mixer::Voice PlayStreamed(const std::shared_ptr<SoundData>& sound, float volume, bool loop) {
    // The previous stream is freed here while `streamed` still holds its bytes; swapping these two
    // steps could release them too early. SDL_TRUE leaves closing the reader to SDL_mixer.
    device->stream.reset(Mix_LoadMUSType_RW(Reader(*sound), MUS_OGG, SDL_TRUE));
    device->streamed = {++lastVoice, sound};
    Mix_VolumeMusic(MixerVolume(volume));
    // Music takes the number of plays, so once is 1, while a channel takes the number of repeats,
    // so once is 0 in PlayDecoded.
    return device->stream && Mix_PlayMusic(device->stream.get(), loop ? -1 : 1) == 0 ? lastVoice : GiveUpOn(*sound);
}

Mixer::Voice PlayDecoded(const std::shared_ptr<SoundData>& sound, float volume, bool loop) {
    // The samples stay with the sound, so later plays of any handle to it skip the decoding.
    if (!sound->samples) {
        sound->samples.reset(Mix_LoadWAV_RW(Reader(*sound), SDL_TRUE), Mix_FreeChunk);
    }
    if (!sound->samples) {
        return GiveUpOn(*sound);
    }
    // Gives a channel that is not playing, or -1 if all are busy. The new sound is then dropped
    // rather than cutting off another.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        return Mixer::NO_VOICE;
    }
    // Replacing the record lets go of the sound that last played here, which is held until then
    // even if it ended by itself.
    device->channels.at(channel) = {++lastVoice, sound};
    // A channel keeps its volume from one sound to the next, so it is set before each play.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, sound->samples.get(), loop ? -1 : 0);
    return lastVoice;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Left alone, ALSA prints a page of its own about a missing card before our one warning.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Looked up at run time, so the engine needs no link to ALSA and skips this where the library
    // is not loaded.
    if (void* setter = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setter)(IgnoreAlsaError);
    }
}

bool IsStreamed(Mixer::Voice voice) {
    return device && voice != Mixer::NO_VOICE && device->streamed.voice == voice;
}

std::optional<int> ChannelOf(Mixer::Voice voice) {
    // Unused channels hold NO_VOICE, so without the test for it NO_VOICE would match the first of
    // them.
    for (int channel = 0; device && voice != Mixer::NO_VOICE && channel < CHANNELS; ++channel) {
        if (device->channels.at(channel).voice == voice) {
            return channel;
        }
    }
    return std::nullopt;
}

}  // namespace

void Mixer::Open() {
    if (device) {
        return;
    }
    QuietenAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The format may not change, so that decoded samples stay good when the mixer is opened again.
    if (!hasDriver || Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES, nullptr, 0) != 0) {
        LogWarning("Playing without sound: {}", SDL_GetError());
        // Audio may have started even though the device did not open, and only then is there
        // something to undo.
        if (hasDriver) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return;
    }
    // Must match the size of Device::channels, which is indexed by SDL_mixer's channel numbers.
    Mix_AllocateChannels(CHANNELS);
    device = std::make_unique<Device>();
}

void Mixer::Close() {
    if (!device) {
        return;
    }
    Mix_HaltChannel(-1);
    // Comes after the halt, so that no channel still reads the sounds let go here, and before
    // Mix_CloseAudio, so that the stream is freed while the mixer is open.
    device.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::IsOpen() {
    return device != nullptr;
}

void Mixer::SetPaused(bool paused) {
    if (device && paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else if (device) {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

Mixer::Voice Mixer::Play(const AudioClip& clip, float volume, bool loop) {
    if (!device || !clip || clip.data->undecodable) {
        return NO_VOICE;
    }
    // A compressed clip of 30 seconds is streamed if no music is playing, and decoded whole if
    // some is. A WAV is decoded whole at any length.
    const bool streams = clip.data->compressed && clip.Length() >= STREAM_FROM_SECONDS && Mix_PlayingMusic() == 0;
    return streams ? PlayStreamed(clip.data, volume, loop) : PlayDecoded(clip.data, volume, loop);
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (IsStreamed(voice)) {
        Mix_VolumeMusic(MixerVolume(volume));
    } else if (const auto channel = ChannelOf(voice)) {
        Mix_Volume(*channel, MixerVolume(volume));
    }
}

void Mixer::Stop(Voice voice) {
    if (IsStreamed(voice)) {
        // Freeing the music also stops it, and only then may its bytes be let go.
        device->stream.reset();
        device->streamed = {};
    } else if (const auto channel = ChannelOf(voice)) {
        Mix_HaltChannel(*channel);
        device->channels.at(*channel) = {};
    }
}

}  // namespace engine
