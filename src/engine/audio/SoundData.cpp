/*
 * Works out how long a sound lasts from its headers alone, without decoding it. The constructor
 * tells Ogg from WAV by the first bytes, not by the name, and passes them to the matching
 * function. Both end in a division of an amount by a rate, and a missing header, a zero rate or
 * too great a length becomes a DataError.
 */
#include "engine/audio/SoundData.h"

#include "engine/data/DataError.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace engine {
namespace {

constexpr double LONGEST_SECONDS = 600;

// Bytes beyond the end count as zero.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size && offset + i < bytes.size(); ++i) {
        value |= std::uint64_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    }
    return value;
}

// A zero rate gives no result instead of a division by zero; WaveSeconds relies on this when no
// rate came before the data.
std::optional<double> Ratio(std::uint64_t amount, std::uint64_t perSecond) {
    return perSecond == 0 ? std::nullopt : std::optional(static_cast<double>(amount) / static_cast<double>(perSecond));
}

std::optional<double> WaveSeconds(std::string_view bytes) {
    constexpr std::size_t FILE_HEADER = 12;
    constexpr std::size_t CHUNK_HEADER = 8;
    constexpr std::size_t BYTE_RATE_OFFSET = 8;
    std::uint64_t bytesPerSecond = 0;
    for (std::size_t chunk = FILE_HEADER; bytes.starts_with("RIFF") && chunk + CHUNK_HEADER <= bytes.size();) {
        const std::string_view tag = bytes.substr(chunk, 4);
        const std::uint64_t size = LittleEndian(bytes, chunk + 4, 4);
        const std::size_t contents = chunk + CHUNK_HEADER;
        if (tag == "fmt ") {
            bytesPerSecond = LittleEndian(bytes, contents + BYTE_RATE_OFFSET, 4);
        } else if (tag == "data") {
            // The size is cut to what the file really holds, so a truncated file gets its true
            // length. At 176400 bytes per second, 352800 bytes last 2 seconds.
            return Ratio(std::min<std::uint64_t>(size, bytes.size() - contents), bytesPerSecond);
        }
        // Chunks start at even offsets: one of 5 bytes is followed by a padding byte, so the next
        // lies 6 bytes on.
        chunk = contents + size + size % 2;
    }
    return std::nullopt;
}

// The first packet tells the sample rate, and the last page how many samples lie before its end.
std::optional<double> VorbisSeconds(std::string_view bytes) {
    constexpr std::size_t RATE_OFFSET = 12;
    constexpr std::size_t SAMPLE_COUNT_OFFSET = 6;
    // The rate follows 7 bytes of signature, 4 of version and 1 of channel count, hence the offset
    // of 12.
    const std::size_t firstPacket = bytes.find("\001vorbis");
    // The explicit length keeps the zero version byte in the pattern. The sample count lies 6
    // bytes into the page: 441000 samples at a rate of 44100 last 10 seconds.
    const std::size_t lastPage = bytes.rfind(std::string_view("OggS\0", 5));
    if (firstPacket == std::string_view::npos || lastPage == std::string_view::npos) {
        return std::nullopt;
    }
    return Ratio(LittleEndian(bytes, lastPage + SAMPLE_COUNT_OFFSET, 8),
                 LittleEndian(bytes, firstPacket + RATE_OFFSET, 4));
}

}  // namespace

// `compressed` is set from the member `bytes`, so `bytes` must stay declared before it in the
// struct.
SoundData::SoundData(std::string fileBytes, std::string name, std::string_view sourceName)
    : name(std::move(name)), bytes(std::move(fileBytes)), compressed(bytes.starts_with("OggS")) {
    const auto length = compressed ? VorbisSeconds(bytes) : WaveSeconds(bytes);
    if (!length || *length > LONGEST_SECONDS) {
        throw DataError(sourceName, "not a WAV or Ogg Vorbis sound of a playable length");
    }
    seconds = static_cast<float>(*length);
}

}  // namespace engine
