/*
 * Reads, decodes and reduces a texture's picture on demand, and limits how much of the result
 * stays in memory. The header gives the frame first; pixels are then decoded directly, or by a
 * worker job that Prepare starts and FinishPreparing collects. Two queues shared by all textures,
 * one of decoded pictures and one of jobs that only await being seen, decide what is dropped
 * first. The queues and their totals have no lock, so the job must work only on what it captures.
 */
#include "engine/render/TextureData.h"

#include "engine/data/Log.h"
#include "engine/data/Record.h"
#include "engine/render/PictureCodec.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

constexpr std::size_t DECODED_PIXEL_BUDGET = 2'000'000;
// A background would push all else out, and is seldom wanted at a second size.
constexpr int LARGEST_REMEMBERED_AREA = 1'000'000;

struct Decoded {
    std::weak_ptr<TextureData> texture;
    std::size_t pixelCount;
};
std::deque<Decoded> recentlyDecoded;
std::size_t decodedPixelCount = 0;

// Pictures just out of sight are prepared as they pass, and most never come into view. A look-ahead holds far less.
constexpr std::size_t EXPECTED_TEXEL_BUDGET = 2'000'000;

struct Awaited {
    std::weak_ptr<TextureData> texture;
    // Equals the texture's own number only while this entry is current. Once the wait ends or a
    // new one begins, the entry is stale.
    std::uint64_t expectation;
};
std::deque<Awaited> awaitedInOrder;
std::size_t awaitedCount = 0;
std::size_t awaitedTexelCount = 0;
std::uint64_t lastExpectation = 0;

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
    // The note counts from the top: in a canvas 100 high, a rectangle at 10 that is 30 high ends
    // at 40, so its bottom edge lies at 60.
    frame.drawn.y = frame.canvas.y - frame.drawn.Max().y;
    ReadInto(note["pivot"], frame.pivot);
    ReadInto(note["slice"], frame.slice);

    constexpr float SMALLEST = 0.01F;
    const auto isSound = [](Vec2 size) {
        return std::min(size.x, size.y) >= SMALLEST && std::max(size.x, size.y) <= 2 * Picture::MAX_SIDE;
    };
    // TexelsPerPixel divides by the drawn size, so one near zero must not get through.
    if (!isSound(frame.canvas) || !isSound(frame.drawn.Size())) {
        throw DataError(origin, "the sprite's size is out of range");
    }
    return frame;
}

std::shared_ptr<Picture> PixelsOf(std::string_view bytes, const TextureFrame& frame, const std::string& origin) {
    auto picture = std::make_shared<Picture>(Picture::Decode(bytes, origin));
    // The file may be read anew for a decoding, and sprites already measured by the frame would
    // not fit pixels of another size.
    if (picture->Width() != frame.width || picture->Height() != frame.height) {
        throw DataError(origin, "the picture is not of the size it had");
    }
    return picture;
}

}  // namespace

TrimmedSides TextureFrame::Trimmed() const {
    constexpr float ROUNDING = 0.01F;
    const Vec2 far = canvas - drawn.Max();
    return {drawn.x > ROUNDING, drawn.y > ROUNDING, far.x > ROUNDING, far.y > ROUNDING};
}

// The member frame is declared before pixels, so the picture is measured before it is moved from.
// Keep that order.
TextureData::TextureData(Picture picture)
    : frame(WholeFrame(picture.Width(), picture.Height())), pixels(std::make_shared<Picture>(std::move(picture))) {}

TextureData::TextureData(FileReader readFile, std::string origin)
    : readFile(std::move(readFile)), origin(std::move(origin)) {}

TextureData::~TextureData() {
    StopAwaitingView();
}

void TextureData::ReadHeader() {
    frame = FrameOf(PictureHeader::Read(readFile(), origin), origin);
}

void TextureData::Decode() {
    Remember(PixelsOf(readFile(), Frame(), origin));
}

bool TextureData::Prepare(int level, Need need) {
    if (preparing || Frame().width == 0 || !readFile) {
        return false;
    }
    const bool keeps = need == Need::Now && Frame().width * Frame().height <= LARGEST_REMEMBERED_AREA;
    LogDamage([&] {
        // The file is read here and decoded by the worker. The job holds no pointer to this
        // object, so the texture may go while it runs, and known keeps the picture alive even if
        // the budget drops it meanwhile.
        preparing = Job<Prepared>(
            [known = pixels, bytes = pixels ? "" : readFile(), origin = origin, level, keeps, frame = Frame()] {
                const auto picture = known ? known : PixelsOf(bytes, frame, origin);
                return Prepared{keeps ? picture : nullptr, level,
                                Texels::Of(*picture, level, frame.Trimmed(), picture->Area())};
            });
    });
    if (preparing && need == Need::Expected) {
        AwaitView(level);
    }
    return static_cast<bool>(preparing);
}

std::optional<Texels> TextureData::TexelsAt(int level) {
    if (Prepared prepared = FinishPreparing(); prepared.texels && prepared.level == level) {
        return std::move(prepared.texels);
    }
    // A job for another level may still have left its decoded pixels behind, which saves decoding
    // here.
    const auto picture = Pixels();
    return picture ? std::optional(Texels::Of(*picture, level, Frame().Trimmed(), picture->Area())) : std::nullopt;
}

TextureData::Prepared TextureData::FinishPreparing() {
    Prepared finished;
    StopAwaitingView();
    if (preparing) {
        LogDamage([&] {
            Prepared prepared = preparing.Take();
            // Pixels already held are in the queue, and remembering them again would count them
            // twice.
            if (!pixels && prepared.pixels) {
                Remember(prepared.pixels);
            }
            finished = std::move(prepared);
        });
    }
    return finished;
}

void TextureData::Remember(std::shared_ptr<Picture> decoded) {
    // Room is made before the new picture is counted, so it is not dropped for its own size. With
    // 1,900,000 pixels held, one of 3,000,000 brings the total to 4,900,000 until the next is
    // remembered.
    ForgetOldestPixels();
    pixels = std::move(decoded);
    recentlyDecoded.push_back({weak_from_this(), pixels->Pixels().size()});
    decodedPixelCount += pixels->Pixels().size();
}

void TextureData::AwaitView(int level) {
    const auto side = [level](int length) { return Texels::Reduced(length, level) + 2 * Texels::BORDER; };
    expectedTexels = static_cast<std::size_t>(side(Frame().width)) * side(Frame().height);
    // Numbers start at 1, since 0 stands for not waiting.
    expectation = ++lastExpectation;
    ++awaitedCount;
    awaitedTexelCount += expectedTexels;
    awaitedInOrder.push_back({weak_from_this(), expectation});
    ForgetOldestExpected();
}

void TextureData::StopAwaitingView() {
    if (expectation != 0) {
        --awaitedCount;
        awaitedTexelCount -= std::exchange(expectedTexels, 0);
        expectation = 0;
    }
}

// The one prepared last stays, however large.
void TextureData::ForgetOldestExpected() {
    const auto isAwaited = [](const Awaited& awaited, const std::shared_ptr<TextureData>& texture) {
        return texture && texture->expectation == awaited.expectation;
    };
    while (awaitedTexelCount > EXPECTED_TEXEL_BUDGET && awaitedInOrder.size() > 1) {
        const Awaited oldest = awaitedInOrder.front();
        awaitedInOrder.pop_front();
        if (const auto texture = oldest.texture.lock(); isAwaited(oldest, texture)) {
            texture->StopAwaitingView();
            texture->preparing = {};
        }
    }
    // Ended waits leave their entries in the queue. These are swept out once they outnumber the
    // live ones: with 3 awaited, 6 entries may stay and a 7th starts the sweep.
    if (awaitedInOrder.size() > 2 * awaitedCount) {
        std::erase_if(awaitedInOrder,
                      [&](const Awaited& awaited) { return !isAwaited(awaited, awaited.texture.lock()); });
    }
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
        // Without a reader the pixels could not be made again, so they stay, though they no longer
        // count towards the budget.
        if (const auto texture = recentlyDecoded.front().texture.lock(); texture && texture->readFile) {
            texture->pixels.reset();
        }
    }
}

const TextureFrame& TextureData::Frame() {
    if (!frame) {
        // Set before reading, so that a damaged header leaves a frame of no size and is not read
        // again.
        frame.emplace();
        LogDamage([this] { ReadHeader(); });
    }
    return *frame;
}

std::shared_ptr<const Picture> TextureData::Pixels() {
    // The frame comes first: decoding is checked against it, and a damaged header clears readFile.
    Frame();
    if (!pixels) {
        FinishPreparing();
    }
    if (!pixels && readFile) {
        LogDamage([this] { Decode(); });
    }
    return pixels;
}

Picture& TextureData::KeptPixels() {
    // The worker may be reading this very picture, so it must finish before a writable reference
    // is given out.
    if (preparing) {
        FinishPreparing();
    }
    if (!pixels && !Pixels()) {
        pixels = std::make_shared<Picture>(Frame().width, Frame().height);
    }
    // From here on the budget cannot drop the pixels, and Prepare starts no job that would read
    // them during a write.
    readFile = nullptr;
    return *pixels;
}

void TextureData::Destroy() {
    destroyed = true;
    readFile = nullptr;
    // The frame is made empty and not unset, or Frame() would try to read a header without a
    // reader.
    frame.emplace();
    pixels.reset();
    StopAwaitingView();
    preparing = {};
    slots = {};
}

}  // namespace engine
