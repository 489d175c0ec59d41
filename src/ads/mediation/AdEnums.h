#pragma once

#include <boost/describe/enum.hpp>

namespace ads {

// Documents may hold other numbers, and 0 stands for no provider.
enum class AdProvider { GoogleAdMob = 1, Yandex = 2, CrossPromo = 4 };
BOOST_DESCRIBE_ENUM(AdProvider, GoogleAdMob, Yandex, CrossPromo)

enum class AdType { Interstitial = 0, Rewarded = 1, Banner = 2, FullScreenCrossPromo = 10 };
BOOST_DESCRIBE_ENUM(AdType, Interstitial, Rewarded, Banner, FullScreenCrossPromo)

enum class PlacementType { Banner, Interstitial, RewardedVideo, InterstitialRewarded, NativeAd, AppOpenAd };
BOOST_DESCRIBE_ENUM(PlacementType, Banner, Interstitial, RewardedVideo, InterstitialRewarded, NativeAd, AppOpenAd)

// All but SkippedByUser count as watched: it is not the player's fault when there is no advert.
enum class AdShowStatus { Success, SkippedByUser, NoAvailableAds, InternalShowError };

}  // namespace ads
