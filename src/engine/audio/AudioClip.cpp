/*
 * Turns names, raw bytes and JSON strings into handles that share one SoundData. Loading by name
 * goes through the source's cache, while FromBytes makes new data on each call, so two clips made
 * from the same bytes compare unequal.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetSource.h"
#include "engine/audio/SoundData.h"
#include "engine/data/Files.h"
#include "engine/data/Log.h"

namespace engine {

AudioClip AudioClip::Load(AssetSource& source, std::string_view name) {
    const auto file = source.Find(name, SOUND_ASSET);
    if (!file) {
        return {};
    }
    return AudioClip(source.Cached<SoundData>(*file, [&] {
        return std::make_shared<SoundData>(source.Read(*file), std::string(name), source.Describe(*file));
    }));
}

// AssetScope picks the source that has the name, and a null source gives the empty clip.
AudioClip AudioClip::Load(std::string_view name) {
    AssetSource* source = AssetScope::SourceOf(name, SOUND_ASSET);
    return source != nullptr ? Load(*source, name) : AudioClip();
}

AudioClip AudioClip::FromBytes(std::string bytes, std::string name) {
    return AudioClip(std::make_shared<SoundData>(std::move(bytes), name, name));
}

std::string AudioClip::Name() const {
    return data ? Files::NameOf(data->name) : "";
}

float AudioClip::Length() const {
    return data ? data->seconds : 0;
}

void JsonCodec<AudioClip>::Read(const Json& json, AudioClip& value) {
    const std::string name = json.AsString();
    value = name.empty() ? AudioClip() : AudioClip::Load(name);
    if (!name.empty() && !value) {
        LogError("There is no sound \"{}\"", name);
    }
}

// Writes the full name rather than Name(), which drops the folders that Read needs to find the
// sound again.
Json JsonCodec<AudioClip>::Write(const AudioClip& value) {
    return value ? value.data->name : "";
}

}  // namespace engine
