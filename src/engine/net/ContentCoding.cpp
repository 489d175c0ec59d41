#include "engine/net/ContentCoding.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/data/Strings.h"

namespace engine {
namespace {

// Real servers use one; a deeper stack only multiplies the work.
constexpr std::size_t MOST_CODINGS = 3;
constexpr std::size_t CHUNK_BYTES = 64 << 10;
// zlib's window bits: 15 for the largest window, plus 32 to take a gzip or a zlib header, or negative for none.
constexpr int GZIP_OR_ZLIB = 15 + 32;
constexpr int RAW_DEFLATE = -15;
constexpr const char* TOO_LARGE = "The answer is too large";

struct Inflater {
    explicit Inflater(int windowBits) { ready = inflateInit2(&stream, windowBits) == Z_OK; }
    ~Inflater() {
        if (ready) inflateEnd(&stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    z_stream stream{};
    bool ready = false;
};

// Gzip allows several members one after the other; a zlib stream has one.
DecodedBody Inflate(std::string_view input, int windowBits, std::size_t mostBytes) {
    Inflater inflater(windowBits);
    if (!inflater.ready) return {.error = "Cannot inflate the answer"};
    z_stream& stream = inflater.stream;
    // zlib takes no const input, but never writes to it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    DecodedBody decoded;
    std::array<char, CHUNK_BYTES> chunk{};
    while (true) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(std::min(chunk.size(), mostBytes - decoded.body.size() + 1));
        const int result = inflate(&stream, Z_NO_FLUSH);
        decoded.body.append(chunk.data(),
                            static_cast<std::size_t>(reinterpret_cast<char*>(stream.next_out) - chunk.data()));
        if (decoded.body.size() > mostBytes) return {.error = TOO_LARGE};
        if (result == Z_STREAM_END) {
            if (stream.avail_in == 0 || windowBits != GZIP_OR_ZLIB) break;
            inflateReset(&stream);
        } else if (result != Z_OK) {
            // Z_BUF_ERROR with input left cannot happen while there is room for output, so this is the end of input.
            return {.error = result == Z_BUF_ERROR ? "The answer's compression is cut short"
                                                   : "The answer's compression is damaged"};
        }
    }
    return decoded;
}

std::vector<std::string> Codings(std::string_view header) {
    std::vector<std::string> codings;
    for (const std::string_view part : Split(header, ',')) {
        if (const std::string coding = ToLower(Trim(part)); !coding.empty() && coding != "identity") {
            codings.push_back(coding);
        }
    }
    return codings;
}

}  // namespace

DecodedBody DecodeContent(std::string_view header, std::string body, std::size_t mostBytes) {
    const std::vector<std::string> codings = Codings(header);
    if (codings.size() > MOST_CODINGS) return {.error = "The answer is encoded too many times"};
    DecodedBody decoded{.body = std::move(body)};
    for (auto coding = codings.rbegin(); coding != codings.rend(); ++coding) {
        if (*coding == "gzip" || *coding == "x-gzip") {
            decoded = Inflate(decoded.body, GZIP_OR_ZLIB, mostBytes);
        } else if (*coding == "deflate") {
            // The name means a zlib stream, but some servers send the bare one.
            DecodedBody wrapped = Inflate(decoded.body, GZIP_OR_ZLIB, mostBytes);
            decoded = wrapped.error.empty() || wrapped.error == TOO_LARGE
                          ? std::move(wrapped)
                          : Inflate(decoded.body, RAW_DEFLATE, mostBytes);
        } else {
            return {.error = "The answer's encoding \"" + *coding + "\" is unknown"};
        }
        if (!decoded.error.empty()) return decoded;
    }
    if (decoded.body.size() > mostBytes) return {.error = TOO_LARGE};
    return decoded;
}

}  // namespace engine
