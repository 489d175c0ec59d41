/*
 * Saves pictures as JPEG files in the device's gallery and blends a watermark into a photo. Saving
 * builds a name from the product and the time, writes the file under the first free variant of
 * that name and then registers it with the gallery. Failures on the way, exceptions included,
 * reach the caller as an empty path.
 */
#include "core/device/ImageCaptureMaster.h"

#include "core/configuration/ApplicationSettingsObject.h"
#include "core/device/NativeDevice.h"
#include "core/web/URLManager.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/Log.h"
#include "engine/data/Substitute.h"

namespace core {
namespace {

using engine::Files;

// More photos than this of one second mean that something other than the game fills the folder.
constexpr int MOST_PHOTOS_OF_A_NAME = 1000;

// "NAME.jpg" for the first, then "NAME (2).jpg" and so on.
std::string Numbered(const std::string& path, int number) {
    if (number == 1) {
        return path;
    }
    const std::string folder = Files::FolderOf(path);
    const std::string name = Files::NameOf(path);
    const std::string stem = Files::StemOf(path);
    // What follows the stem in the name is the extension with its dot, so the number lands in
    // front of it.
    return Files::Join(folder, engine::Substitute("{0} ({1}){2}", stem, number, name.substr(stem.size())));
}

// Photos are named to the second and the clock can go back, so a photo takes the next free name and never replaces
// another. Empty when it was not written.
std::string WriteUnderFreeName(const std::string& path, std::string_view bytes) {
    for (int number = 1; number <= MOST_PHOTOS_OF_A_NAME; ++number) {
        std::string candidate = Numbered(path, number);
        // Only a taken name leads to another try. Any other failure would most likely repeat under
        // the next name, so it ends the search.
        switch (Files::Create(candidate, bytes)) {
            case Files::Creation::Created:
                return candidate;
            case Files::Creation::Failed:
                return {};
            case Files::Creation::NameTaken:
                break;
        }
    }
    engine::LogError("Cannot save a photo: {} photos already have the name {}", MOST_PHOTOS_OF_A_NAME, path);
    return {};
}

}  // namespace

std::string ImageCaptureMaster::SaveImageToDeviceGallery(const engine::Picture& picture) {
    try {
        const std::string name = GetFileName();
        // Without a name the picture is not encoded at all.
        const std::string path = name.empty() ? "" : WriteUnderFreeName(name, picture.EncodeJpeg(JPEG_QUALITY));
        // The path goes back only when the file has been written and the gallery has accepted it.
        return !path.empty() && NativeDevice::AddMediaToGallery(path) ? path : "";
    } catch (const std::exception& failure) {
        engine::LogException(failure, "Saving a photo");
        return {};
    }
}

std::string ImageCaptureMaster::GetFileName() {
    // Throws when the build has no settings, which SaveImageToDeviceGallery catches and logs.
    const std::string& productName = BuildSettings().productName;
    const std::string folder = NativeDevice::GetImagePath(productName);
    // The folder has to exist before a file can be created in it.
    if (folder.empty() || !URLManager::CreatePath(folder)) {
        return {};
    }
    // The time is written without colons, which some file systems do not accept in names.
    return URLManager::CombinePath(
        {folder, engine::Substitute("{0} {1:yyyy-MM-dd HHmmss}.jpg", productName, engine::Clock::Now())});
}

engine::Picture ImageCaptureMaster::AddWatermark(engine::Picture photo, const engine::Picture& watermark) {
    // Aligns the watermark with the right edge: a photo 100 wide and a watermark 30 wide give 70.
    // A wider watermark makes this negative, and the check in the loop then skips the pixels that
    // fall outside.
    const int left = photo.Width() - watermark.Width();
    for (int y = 0; y < watermark.Height(); ++y) {
        for (int x = 0; x < watermark.Width(); ++x) {
            if (photo.Contains(left + x, y)) {
                photo.At(left + x, y) = BlendNormal(photo.At(left + x, y), watermark.At(x, y));
            }
        }
    }
    // The photo came in by value, so the caller's own picture changes only if it was moved in.
    return photo;
}

engine::Pixel ImageCaptureMaster::BlendNormal(engine::Pixel below, engine::Pixel above) {
    const auto mix = [&above](float from, float to) {
        // The upper pixel's alpha sets how far each channel moves. An alpha of 51 is a fifth of
        // 255, so a channel goes from 100 towards 200 as far as 120.
        return static_cast<std::uint8_t>(engine::RoundToInt(Map(above.a, 0, UINT8_MAX, from, to)));
    };
    // Alpha moves towards fully opaque and not towards the upper alpha, so a see-through watermark
    // cannot make an opaque photo transparent. At 51 above, 155 becomes 175.
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), mix(below.a, UINT8_MAX)};
}

float ImageCaptureMaster::Map(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
    return engine::Lerp(toLow, toHigh, engine::InverseLerp(fromLow, fromHigh, value));
}

}  // namespace core
