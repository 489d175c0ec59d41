#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// What an AudioClip stands for. Only the audio folder uses this.
struct SoundData {
    // Reads the length from the file's headers. Throws DataError, naming `sourceName`, if they make no sense.
    SoundData(std::string bytes, std::string name, std::string_view sourceName);

    std::string name;
    std::string bytes;
    bool compressed = false;
    float seconds = 0;

    std::shared_ptr<Mix_Chunk> samples;  // Decoded by the mixer when first played.
    bool undecodable = false;
};

}  // namespace engine
