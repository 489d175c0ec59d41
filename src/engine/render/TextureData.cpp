#include "engine/render/TextureData.h"

#include "engine/data/Log.h"
#include "engine/data/Record.h"
#include "engine/render/PictureCodec.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <future>
#include <thread>

namespace engine {
namespace {

constexpr std::size_t DECODED_PIXEL_BUDGET = 6'000'000;
constexpr std::size_t MOST_THREADS = 4;

struct Decoded {
    std::weak_ptr<TextureData> texture;
    std::size_t pixelCount;
};
std::deque<Decoded> recentlyDecoded;
std::size_t decodedPixelCount = 0;

void RunSideBySide(std::vector<std::packaged_task<Picture()>>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            jobs[i]();
        }
    };
    std::vector<std::jthread> others;
    while (others.size() + 1 <
           std::min({jobs.size(), MOST_THREADS, std::size_t{std::thread::hardware_concurrency()}})) {
        others.emplace_back(work);
    }
    work();
}

TextureFrame WholeFrame(int width, int height) {
    const Vec2 size(width, height);
    return {.width = width, .height = height, .canvas = size, .drawn = Rect::FromMinMax({0, 0}, size)};
}

TextureFrame FrameOf(const PictureHeader& header, const std::string& origin) {
    TextureFrame frame = WholeFrame(header.width, header.height);
    if (header.spriteNote.empty()) {
        return frame;
    }
    const Json note = Json::Parse(header.spriteNote, origin);
    ReadInto(note["size"], frame.canvas);
    frame.drawn = Rect::FromMinMax({0, 0}, frame.canvas);
    ReadInto(note["rect"], frame.drawn);
    frame.drawn.y = frame.canvas.y - frame.drawn.Max().y;
    ReadInto(note["pivot"], frame.pivot);
    ReadInto(note["slice"], frame.slice);

    constexpr float SMALLEST = 0.01F;
    const auto isSound = [](Vec2 size) {
        return std::min(size.x, size.y) >= SMALLEST && std::max(size.x, size.y) <= 2 * Picture::MAX_SIDE;
    };
    if (!isSound(frame.canvas) || !isSound(frame.drawn.Size())) {
        throw DataError(origin, "the sprite's size is out of range");
    }
    return frame;
}

}  // namespace

TextureData::TextureData(Picture picture)
    : frame(WholeFrame(picture.Width(), picture.Height())), pixels(std::make_shared<Picture>(std::move(picture))) {}

TextureData::TextureData(FileReader readFile, std::string origin)
    : readFile(std::move(readFile)), origin(std::move(origin)) {}

void TextureData::ReadHeader() {
    frame = FrameOf(PictureHeader::Read(readFile(), origin), origin);
}

void TextureData::Decode() {
    ForgetOldestPixels();
    Remember(decoding.valid() ? decoding.get() : Picture::Decode(readFile(), origin));
}

void TextureData::DecodeAhead() {
    if (NeedsDecoding() && std::ranges::none_of(slots, [](const auto& slot) { return slot != nullptr; })) {
        LogDamage([this] {
            decoding = std::async(std::launch::async,
                                  [bytes = readFile(), origin = origin] { return Picture::Decode(bytes, origin); });
        });
    }
}

void TextureData::DecodeAll(std::vector<TextureData*> textures) {
    std::ranges::sort(textures, {}, [](TextureData* texture) {
        return std::pair(-texture->frame->width * texture->frame->height, texture);
    });
    textures.erase(std::ranges::unique(textures).begin(), textures.end());
    ForgetOldestPixels();

    std::vector<std::packaged_task<Picture()>> jobs;
    for (TextureData* texture : textures) {
        texture->LogDamage([&] {
            jobs.emplace_back(
                [bytes = texture->readFile(), texture] { return Picture::Decode(bytes, texture->origin); });
        });
    }
    std::erase_if(textures, [](const TextureData* texture) { return !texture->readFile; });
    RunSideBySide(jobs);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        textures[i]->LogDamage([&] { textures[i]->Remember(jobs[i].get_future().get()); });
    }
}

void TextureData::Remember(Picture decoded) {
    if (decoded.Width() != frame->width || decoded.Height() != frame->height) {
        throw DataError(origin, "the picture is not of the size it had");
    }
    pixels = std::make_shared<Picture>(std::move(decoded));
    recentlyDecoded.push_back({weak_from_this(), pixels->Pixels().size()});
    decodedPixelCount += pixels->Pixels().size();
}

void TextureData::LogDamage(const std::function<void()>& reading) {
    try {
        reading();
    } catch (const DataError& error) {
        LogException(error);
        readFile = nullptr;
    }
}

void TextureData::ForgetOldestPixels() {
    for (; decodedPixelCount > DECODED_PIXEL_BUDGET; recentlyDecoded.pop_front()) {
        decodedPixelCount -= recentlyDecoded.front().pixelCount;
        if (const auto texture = recentlyDecoded.front().texture.lock(); texture && texture->readFile) {
            texture->pixels.reset();
        }
    }
}

const TextureFrame& TextureData::Frame() {
    if (!frame) {
        frame.emplace();
        LogDamage([this] { ReadHeader(); });
    }
    return *frame;
}

std::shared_ptr<const Picture> TextureData::Pixels() {
    Frame();
    if (!pixels && readFile) {
        LogDamage([this] { Decode(); });
    }
    return pixels;
}

Picture& TextureData::KeptPixels() {
    if (!pixels && !Pixels()) {
        pixels = std::make_shared<Picture>(frame->width, frame->height);
    }
    readFile = nullptr;
    return *pixels;
}

void TextureData::Destroy() {
    destroyed = true;
    readFile = nullptr;
    frame.emplace();
    pixels.reset();
    decoding = {};
    slots = {};
}

}  // namespace engine
