#include "core/device/ImageCaptureMaster.h"

#include "core/configuration/ApplicationSettingsObject.h"
#include "core/device/NativeDevice.h"
#include "core/web/URLManager.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/Log.h"
#include "engine/data/Substitute.h"

namespace core {

std::string ImageCaptureMaster::SaveImageToDeviceGallery(const engine::Picture& picture) {
    try {
        const std::string path = GetFileName();
        const bool saved = !path.empty() && engine::Files::Replace(path, picture.EncodeJpeg(JPEG_QUALITY));
        return saved && NativeDevice::AddMediaToGallery(path) ? path : "";
    } catch (const std::exception& failure) {
        engine::LogException(failure, "Saving a photo");
        return {};
    }
}

std::string ImageCaptureMaster::GetFileName() {
    const std::string& productName = BuildSettings().productName;
    const std::string folder = NativeDevice::GetImagePath(productName);
    if (folder.empty() || !URLManager::CreatePath(folder)) {
        return {};
    }
    return URLManager::CombinePath(
        {folder, engine::Substitute("{0} {1:yyyy-MM-dd HHmmss}.jpg", productName, engine::Clock::Now())});
}

engine::Picture ImageCaptureMaster::AddWatermark(engine::Picture photo, const engine::Picture& watermark) {
    const int left = photo.Width() - watermark.Width();
    for (int y = 0; y < watermark.Height(); ++y) {
        for (int x = 0; x < watermark.Width(); ++x) {
            if (photo.Contains(left + x, y)) {
                photo.At(left + x, y) = BlendNormal(photo.At(left + x, y), watermark.At(x, y));
            }
        }
    }
    return photo;
}

engine::Pixel ImageCaptureMaster::BlendNormal(engine::Pixel below, engine::Pixel above) {
    const auto mix = [&above](float from, float to) {
        return static_cast<std::uint8_t>(engine::RoundToInt(Map(above.a, 0, UINT8_MAX, from, to)));
    };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), mix(below.a, UINT8_MAX)};
}

float ImageCaptureMaster::Map(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
    return engine::Lerp(toLow, toHigh, engine::InverseLerp(fromLow, fromHigh, value));
}

}  // namespace core
