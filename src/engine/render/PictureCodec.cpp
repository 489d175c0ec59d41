/*
 * Turns PNG and JPEG bytes into pictures and back, and can read the size without decoding the
 * pixels. The leading bytes choose the format. PNG goes through libpng's simplified interface,
 * while its header is found by walking the chunks directly; JPEG goes through libjpeg, whose
 * failures leave by a long jump and become a DataError in Guard. Both formats run from the top row
 * down and Picture from the bottom up, so every path turns the rows over. Sizes are checked before
 * a decoded picture is allocated.
 */
#include "engine/render/PictureCodec.h"

#include "engine/data/DataError.h"
#include "engine/render/Picture.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace engine {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";
// The length is given because the zero byte counts: in a tEXt chunk it parts the keyword from the
// text, and without the length the view would end before it.
constexpr std::string_view SPRITE_KEYWORD{"sprite\0", 7};

std::size_t BigEndian(std::string_view bytes) {
    std::size_t value = 0;
    for (const char byte : bytes) {
        // The cast keeps bytes above 127 from being extended with sign bits. The bytes 0, 0, 1, 0
        // give 256.
        value = value << 8U | static_cast<unsigned char>(byte);
    }
    return value;
}

void CheckSize(std::size_t width, std::size_t height, std::string_view name) {
    if (width == 0 || height == 0) {
        throw DataError(name, "the picture has no size");
    }
    if (std::max(width, height) > Picture::MAX_SIDE) {
        throw DataError(name, "the picture is too large");
    }
}

// Steps from chunk to chunk by their stated lengths, leaving pixel data and checksums unread. It
// returns only on reaching IEND, so a file that ends earlier counts as cut short even when its
// size was already found. If several sprite notes are present, the last one wins.
PictureHeader ReadPngHeader(std::string_view bytes, std::string_view name) {
    constexpr std::size_t CHUNK_FRAME = 12;  // Length and type before the body, a checksum after it.
    std::size_t width = 0;
    std::size_t height = 0;
    std::string note;
    bytes.remove_prefix(PNG_SIGNATURE.size());
    while (bytes.size() >= CHUNK_FRAME) {
        const std::size_t length = BigEndian(bytes.substr(0, 4));
        // The loop condition keeps this subtraction from wrapping. A chunk that claims more bytes
        // than are left ends the walk.
        if (length > bytes.size() - CHUNK_FRAME) {
            break;
        }
        const std::string_view type = bytes.substr(4, 4);
        const std::string_view body = bytes.substr(8, length);
        if (type == "IHDR" && width == 0 && length >= 8) {
            width = BigEndian(body.substr(0, 4));
            height = BigEndian(body.substr(4, 4));
        } else if (type == "tEXt" && body.starts_with(SPRITE_KEYWORD)) {
            note = body.substr(SPRITE_KEYWORD.size());
        } else if (type == "IEND") {
            CheckSize(width, height, name);
            return {static_cast<int>(width), static_cast<int>(height), note};
        }
        // The next chunk starts after the body and its frame: a body of 13 bytes takes up 25.
        bytes.remove_prefix(length + CHUNK_FRAME);
    }
    throw DataError(name, "the PNG is cut short");
}

// Frees what libpng holds on every way out, including a throw between the beginning and the end of
// a read. Copying is ruled out because two copies would free the same state.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    // Negative, as our rows run from the bottom.
    int Stride() const { return -static_cast<int>(width * sizeof(Pixel)); }
};

Picture DecodePng(std::string_view bytes, std::string_view name) {
    PngImage png;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        throw DataError(name, png.message);
    }
    // Must stay ahead of the picture's construction, so that a huge size stated in the header does
    // not cause a huge allocation.
    CheckSize(png.width, png.height, name);
    // Has libpng convert whatever the file holds, such as palettes or grey, to the four bytes of a
    // Pixel.
    png.format = PNG_FORMAT_RGBA;
    // A 16-bit PNG that does not state its encoding is taken as sRGB instead of linear light.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Picture picture(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, picture.Pixels().data(), png.Stride(), nullptr) == 0) {
        throw DataError(name, png.message);
    }
    return picture;
}

// libjpeg reports a failure through a callback that must not return.
class JpegErrors : public jpeg_error_mgr {
public:
    JpegErrors() : jpeg_error_mgr{} {
        // Fills in the standard handlers, so the two replacements must come after it.
        jpeg_std_error(this);
        error_exit = [](j_common_ptr jpeg) { std::longjmp(static_cast<JpegErrors*>(jpeg->err)->escape, 1); };
        emit_message = [](j_common_ptr jpeg, int level) {
            if (level < 0) {  // A warning: the data is damaged, and the rest of the picture would be made up.
                jpeg->err->error_exit(jpeg);
            }
        };
    }

    // `work` may be left by a jump, so it must hold nothing that needs destroying.
    template <class Work>
    void Guard(std::string_view name, Work work) {
        // This is zero on the first pass and 1 after a jump from the error handler. The exception
        // is thrown here, once libjpeg's C code has been left, and not from inside its callback.
        if (setjmp(escape) != 0) {
            throw DataError(name, "the JPEG is damaged");
        }
        work();
    }

private:
    std::jmp_buf escape{};
};

class JpegReader {
public:
    JpegReader(std::string_view bytes, std::string_view name) : name(name) {
        // The error handler has to be in place before the first libjpeg call, since creating the
        // decompressor can already fail.
        jpeg->err = &errors;
        errors.Guard(name, [&] {
            jpeg_create_decompress(jpeg.get());
            jpeg_mem_src(jpeg.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            jpeg_read_header(jpeg.get(), TRUE);
        });
        CheckSize(jpeg->image_width, jpeg->image_height, name);
    }

    int Width() const { return static_cast<int>(jpeg->image_width); }
    int Height() const { return static_cast<int>(jpeg->image_height); }

    Picture Decode() {
        // Stands outside the guarded work because its memory must be released if decoding jumps
        // out.
        Picture picture(Width(), Height());
        errors.Guard(name, [&] {
            // Reading the header sets a default output format, so this comes after it, and before
            // decompression starts, which fixes the format. Alpha is filled with 255.
            jpeg->out_color_space = JCS_EXT_RGBA;
            jpeg_start_decompress(jpeg.get());
            // libjpeg hands over the top row first, which is the last row of the picture. Each row
            // is written straight into its place.
            for (int y = Height() - 1; y >= 0; --y) {
                auto* row = reinterpret_cast<JSAMPROW>(&picture.At(0, y));
                jpeg_read_scanlines(jpeg.get(), &row, 1);
            }
        });
        return picture;
    }

private:
    std::string_view name;
    JpegErrors errors;
    jpeg_decompress_struct state{};
    // Declared last so that it is destroyed first, while the state and the error handler it uses
    // still exist. It also cleans up when the constructor throws.
    std::unique_ptr<jpeg_decompress_struct, void (*)(j_decompress_ptr)> jpeg{&state, jpeg_destroy_decompress};
};

// Moves each channel towards white by the share that alpha leaves open. A channel of 55 at alpha
// 128 becomes 255 - 200 * 128 / 255 = 155. Alpha 0 gives pure white, and alpha 255 leaves the
// channel unchanged.
Pixel OverWhite(Pixel pixel) {
    const auto mix = [&](int channel) { return static_cast<std::uint8_t>(255 - (255 - channel) * pixel.a / 255); };
    return {mix(pixel.r), mix(pixel.g), mix(pixel.b), 255};
}

}  // namespace

PictureHeader PictureHeader::Read(std::string_view bytes, std::string_view name) {
    if (bytes.starts_with(PNG_SIGNATURE)) {
        return ReadPngHeader(bytes, name);
    }
    if (bytes.starts_with(JPEG_SIGNATURE)) {
        // Constructing the reader parses just the header; the pixels are decoded only on a call to
        // Decode.
        const JpegReader jpeg(bytes, name);
        return {jpeg.Width(), jpeg.Height()};
    }
    throw DataError(name, "neither a PNG nor a JPEG");
}

Picture Picture::Decode(std::string_view bytes, std::string_view name) {
    if (bytes.starts_with(PNG_SIGNATURE)) {
        return DecodePng(bytes, name);
    }
    if (bytes.starts_with(JPEG_SIGNATURE)) {
        return JpegReader(bytes, name).Decode();
    }
    throw DataError(name, "neither a PNG nor a JPEG");
}

std::string Picture::EncodePng() const {
    if (IsEmpty()) {
        throw DataError("PNG", "the picture is empty");
    }
    PngImage png;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    // Favours speed over the smallest file.
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the encoded size. Writing replaces it with the true size, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), png.Stride(), nullptr) == 0) {
        throw DataError("PNG", png.message);
    }
    return bytes.substr(0, size);
}

std::string Picture::EncodeJpeg(int quality) const {
    if (IsEmpty()) {
        throw DataError("JPEG", "the picture is empty");
    }
    JpegErrors errors;
    jpeg_compress_struct state{.err = &errors};
    const std::unique_ptr<jpeg_compress_struct, void (*)(j_compress_ptr)> jpeg(&state, jpeg_destroy_compress);
    // Holds one row laid over white, so the picture itself stays unchanged. Like the picture in
    // Decode, it lives outside the guarded work.
    std::vector<Pixel> line(width);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    errors.Guard("JPEG", [&] {
        jpeg_create_compress(jpeg.get());
        jpeg_mem_dest(jpeg.get(), &buffer, &size);
        jpeg->image_width = width;
        jpeg->image_height = height;
        jpeg->input_components = sizeof(Pixel);
        // Four bytes a pixel, of which the fourth is ignored. The defaults depend on this format,
        // so it is set before them, and the quality after them, as they would overwrite it.
        jpeg->in_color_space = JCS_EXT_RGBX;
        jpeg_set_defaults(jpeg.get());
        jpeg_set_quality(jpeg.get(), quality, TRUE);
        jpeg_start_compress(jpeg.get(), TRUE);
        for (int y = height - 1; y >= 0; --y) {
            std::transform(&At(0, y), &At(0, y) + width, line.begin(), OverWhite);
            auto* row = reinterpret_cast<JSAMPROW>(line.data());
            jpeg_write_scanlines(jpeg.get(), &row, 1);
        }
        jpeg_finish_compress(jpeg.get());
    });
    const std::unique_ptr<unsigned char, void (*)(void*)> owner(buffer, std::free);
    return {buffer, buffer + size};
}

}  // namespace engine
