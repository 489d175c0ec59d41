#pragma once

#include "core/utility/AbstractMonoSingleton.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace ads {

// How high the advert network would make a banner on this screen.
class AdMobBannerSizeProvider final : public core::AbstractMonoSingleton<AdMobBannerSizeProvider> {
public:
    static float BannerHeightInDP();
    // Despite the names, it is the first that takes the canvas's scale into account.
    static float GetBannerHeightInPx(const engine::Canvas& canvas);
    static float GetBannerHeightInCanvasPx(const engine::Canvas& canvas);
};

}  // namespace ads
