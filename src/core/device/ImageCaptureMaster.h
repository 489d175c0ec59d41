#pragma once

#include <string>

#include "engine/render/Picture.h"

namespace core {

// Saves a doll's photo into the device's gallery.
class ImageCaptureMaster {
public:
    static constexpr int JPEG_QUALITY = 75;
    static constexpr int CAPTURE_SIZE = 2048;

    // The path of the saved file; empty when the photo did not reach the gallery. A name that is taken already gets a
    // number, as in "NAME (2).jpg".
    static std::string SaveImageToDeviceGallery(const engine::Picture& picture);
    // The name of a photo taken now; empty when the device has no folder for pictures.
    static std::string GetFileName();

    // Photos are shared from the gallery, not from the game.
    static void ShareImage() {}

    // Lays the mark over the photo's bottom right corner.
    static engine::Picture AddWatermark(engine::Picture photo, const engine::Picture& watermark);
    static engine::Pixel BlendNormal(engine::Pixel below, engine::Pixel above);
    // Carries a value from one range into another.
    static float Map(float value, float fromLow, float fromHigh, float toLow, float toHigh);
};

}  // namespace core
