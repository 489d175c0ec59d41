#pragma once

#include "engine/data/Describe.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AssetSource;
struct SoundData;

// A handle to a WAV or Ogg Vorbis sound: cheap to copy, and equal to the handles of the same loaded sound. It may be
// empty, and playing an empty clip does nothing. Nothing is decoded until the clip is heard, and it outlives the
// bundle it came from.
class AudioClip {
public:
    AudioClip() = default;

    // These give an empty clip if there is no sound of that name, and throw DataError if its file is damaged.
    static AudioClip Load(AssetSource& source, std::string_view name);
    // From the current AssetScope, or else the shipped sounds.
    static AudioClip Load(std::string_view name);

    // Throws DataError, naming the clip, if the bytes are no sound.
    static AudioClip FromBytes(std::string bytes, std::string name);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    // The name it was loaded by, without folders. Empty for an empty clip.
    std::string Name() const;
    // In seconds; known without a sound card.
    float Length() const;

private:
    friend class Mixer;
    friend struct JsonCodec<AudioClip>;

    explicit AudioClip(std::shared_ptr<SoundData> data) : data(std::move(data)) {}

    std::shared_ptr<SoundData> data;
};

// Stored as its name under sounds/; "" and null are the empty clip. A name that no source has is logged as an error.
template <>
struct JsonCodec<AudioClip> {
    static void Read(const Json& json, AudioClip& value);
    static Json Write(const AudioClip& value);
};

}  // namespace engine
