#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace engine {

// The sound card. The engine opens and closes it; the game plays through AudioSource, which behaves the same whether
// the mixer is open or not.
class Mixer {
public:
    // One playing of a clip. It is never reused, so one that has ended, like NO_VOICE, is safe to pass.
    using Voice = std::uint64_t;
    static constexpr Voice NO_VOICE = 0;

    // Without a sound card this logs one warning and the mixer stays closed.
    static void Open();
    static void Close();
    static bool IsOpen();

    // Holds every sound where it is, as while the window is minimised.
    static void SetPaused(bool paused);

    // NO_VOICE when the mixer is closed or has no room.
    static Voice Play(const AudioClip& clip, float volume, bool loop);
    static void SetVolume(Voice voice, float volume);
    static void Stop(Voice voice);
};

}  // namespace engine
