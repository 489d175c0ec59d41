#pragma once

#include "salon/assets/AssetCache.h"
#include "salon/assets/StreamingAssetsLoader.h"

namespace salon {

// The salon's sounds by name, from the start of a run until its end.
class AudioResourcesHandler {
public:
    explicit AudioResourcesHandler(const StreamingAssetsLoader& loader) : loader(loader) { Dispose(); }
    ~AudioResourcesHandler() { Dispose(); }

    Routine LoadAudioClips() const;
    static engine::AudioClip GetSounds(std::string_view soundName) { return Lookup(Sounds, soundName); }
    static engine::AudioClip GetRandomDollVoice();
    static void Dispose() { Sounds.clear(); }

private:
    static void OnAudioClipLoad(const std::optional<engine::AudioClip>& clip);

    static inline AssetCache<engine::AudioClip> Sounds;
    const StreamingAssetsLoader& loader;
};

}  // namespace salon
