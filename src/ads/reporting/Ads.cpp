/*
 * Builds the JSON bodies of advert reports and hands them to the web request helper. Shows and
 * clicks share one body and differ only in their address. Failures are not handled here; they
 * reach whoever awaits the result.
 */
#include "ads/reporting/Ads.h"

#include "ads/reporting/WebRequestUtility.h"
#include "engine/data/Record.h"

namespace ads {

// The arguments are taken by value because the coroutine may outlive the caller's own objects.
engine::Routine Ads::OnShowAds(UserAppInfo user, ReportedAd ad) {
    co_await WebRequestUtility::SendPutRequest(CreateRequestDataInJson(user, ad), ContentTypes::CONTENT_TYPE_JSON,
                                               PathStorage::AddressOf(PathStorage::URL_Show));
}

engine::Routine Ads::OnClickAs(UserAppInfo user, ReportedAd ad) {
    co_await WebRequestUtility::SendPutRequest(CreateRequestDataInJson(user, ad), ContentTypes::CONTENT_TYPE_JSON,
                                               PathStorage::AddressOf(PathStorage::URL_Click));
}

engine::Task<std::string> Ads::GetLocalCreativesList(CreativeByPackageName request, std::string url) {
    return WebRequestUtility::SendPostRequest(engine::ToJson(request), ContentTypes::CONTENT_TYPE_JSON, std::move(url));
}

std::string Ads::ConnectStringsViaPlus(const std::string& url, const std::string& packageName) {
    // Without a picture the package name is dropped as well: "a.png" and "com.app" give
    // "a.png+com.app", but "" and "com.app" give "".
    return url.empty() ? "" : url + "+" + packageName;
}

std::string Ads::CreateRequestDataInJson(const UserAppInfo& user, const ReportedAd& ad) {
    const bool isCrossPromo =
        ad.type == AdsType::full_screen_cross_promotion || ad.type == AdsType::grid_cross_promotion;
    // Only presence is checked, so an empty string passes. Other advert types may leave both out,
    // and then send an empty text.
    if (isCrossPromo && !(ad.crossPromoUrl && ad.crossPromoPackageName)) {
        throw std::invalid_argument("Incomplete data for cross-promotion , from SHOR or CLICK on Cross Promo");
    }
    return engine::ToJson(
        Ad{user, ad.type, ConnectStringsViaPlus(ad.crossPromoUrl.value_or(""), ad.crossPromoPackageName.value_or(""))});
}

}  // namespace ads
