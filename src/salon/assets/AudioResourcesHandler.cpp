/*
 * Loads a clip for each described enumerator of SoundName into the static Sounds map, which the
 * static getters read.
 */
#include "salon/assets/AudioResourcesHandler.h"

#include <boost/mp11/algorithm.hpp>

#include "engine/data/Random.h"
#include "salon/assets/AssetNames.h"

namespace salon {

Routine AudioResourcesHandler::LoadAudioClips() const {
    std::vector<std::string> names;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SoundName>>(
        [&names](auto sound) { names.emplace_back(sound.name); });
    return loader.LoadAudioClip(names, OnAudioClipLoad);
}

void AudioResourcesHandler::OnAudioClipLoad(const std::optional<engine::AudioClip>& clip) {
    if (!clip) {
        throw std::runtime_error("A sound of the salon is missing");
    }
    // Filed under the clip's own name, which GetSounds must then be given.
    Sounds.emplace(clip->Name(), *clip);
}

engine::AudioClip AudioResourcesHandler::GetRandomDollVoice() {
    std::vector<engine::AudioClip> voices;
    for (const auto& [name, clip] : Sounds) {
        // Matches doll_voice_1 but not voice_on_all_tool_screens_completed. Before the clips are
        // loaded the list is empty.
        if (name.find("doll") != std::string::npos) {
            voices.push_back(clip);
        }
    }
    return engine::Random::Pick(voices);
}

}  // namespace salon
