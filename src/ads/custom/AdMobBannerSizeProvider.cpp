/*
 * Picks a banner height in dp by the height of the screen and turns it into pixels, with or
 * without the canvas's scale.
 */
#include "ads/custom/AdMobBannerSizeProvider.h"

#include "core/screen/ScreenUtility.h"
#include "engine/ui/Canvas.h"

namespace ads {
namespace {

constexpr float TALLEST_SMALL_SCREEN = 400;
constexpr float TALLEST_MEDIUM_SCREEN = 720;
constexpr float SMALL_BANNER = 32;
constexpr float MEDIUM_BANNER = 50;
constexpr float LARGE_BANNER = 90;

}  // namespace

ENGINE_COMPONENT(AdMobBannerSizeProvider);

float AdMobBannerSizeProvider::BannerHeightInDP() {
    const float screen = core::ScreenUtility::PxToDP(engine::Screen::Size().y);
    // Both limits are inclusive: 400 dp gets a banner of 32, 401 gets 50, and 720 still gets 50.
    if (screen <= TALLEST_SMALL_SCREEN) {
        return SMALL_BANNER;
    }
    return screen <= TALLEST_MEDIUM_SCREEN ? MEDIUM_BANNER : LARGE_BANNER;
}

float AdMobBannerSizeProvider::GetBannerHeightInPx(const engine::Canvas& canvas) {
    // With a scale factor of 2, a banner of 50 dp is converted as 25.
    return core::ScreenUtility::DPToPx(BannerHeightInDP() / canvas.ScaleFactor());
}

float AdMobBannerSizeProvider::GetBannerHeightInCanvasPx(const engine::Canvas& /*canvas*/) {
    return core::ScreenUtility::DPToPx(BannerHeightInDP());
}

}  // namespace ads
