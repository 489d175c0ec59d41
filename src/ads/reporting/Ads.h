#pragma once

#include <optional>
#include <string>

#include "ads/reporting/Reports.h"
#include "engine/async/Routine.h"

namespace ads {

// What was shown or tapped. A cross-promotion must name both its picture and its app.
struct ReportedAd {
    AdsType type;
    std::optional<std::string> crossPromoUrl;
    std::optional<std::string> crossPromoPackageName;
};

// The reporting client's messages about adverts. Every failure is thrown.
class Ads {
public:
    static engine::Routine OnShowAds(UserAppInfo user, ReportedAd ad);
    static engine::Routine OnClickAs(UserAppInfo user, ReportedAd ad);
    static engine::Task<std::string> GetLocalCreativesList(CreativeByPackageName request, std::string url);

    static std::string ConnectStringsViaPlus(const std::string& url, const std::string& packageName);
    static std::string CreateRequestDataInJson(const UserAppInfo& user, const ReportedAd& ad);
};

}  // namespace ads
