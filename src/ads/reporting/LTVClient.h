#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "ads/reporting/Reports.h"
#include "engine/async/Routine.h"

namespace ads {

class NotInitializedException final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The client of the lifetime-value service, which hears what the player does and hands out the cross-promotion
// offers. Nobody waits for a report: one that fails, also for coming before Init, is logged and dropped.
class LTVClient {
public:
    // Without a package name it reports as this game. Runs again when start-up is retried.
    static void Init(StoreType storeType, const std::string& packageName = {});

    static void OnApplicationStart();
    static void OnShowAds(AdsType adsType, std::optional<std::string> crossPromoUrl,
                          std::optional<std::string> crossPromoPackageName);
    static void OnClickAds(AdsType adsType, std::optional<std::string> crossPromoUrl,
                           std::optional<std::string> crossPromoPackageName);
    static void OnUserActions(UserAction userAction);

    // The text of an AppsCrossPromoConfig. A failure is logged and gives an empty text, or is thrown on where the
    // name says so.
    static engine::Task<std::string> GetLocalCreativesList(std::string packageName, bool isHaveFullScreen);
    static engine::Task<std::string> GetLocalCreativesListWithoutException(bool isHaveFullScreen);
    static engine::Task<std::string> GetLocalCreativesListWithoutException(std::string url, bool isHaveFullScreen);
    static engine::Task<std::string> GetLocalCreativesListWithException(bool isHaveFullScreen);
    static engine::Task<std::string> GetLocalCreativesListWithException(std::string url, bool isHaveFullScreen);
};

}  // namespace ads
