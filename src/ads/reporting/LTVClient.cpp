/*
 * Sends the application's reports and fetches the list of creatives, all under one shared
 * identity. Init must come first: it fills the identity that the other operations read through
 * IdentityFor. Reports are started and left to run, and their failures end in the log. List
 * requests are awaited by the caller, who gets either an empty string or the exception, depending
 * on the method chosen.
 */
#include "ads/reporting/LTVClient.h"

#include "ads/reporting/Ads.h"
#include "ads/reporting/IdentifierByUniqueDevice.h"
#include "ads/reporting/WebRequestUtility.h"
#include "core/configuration/ApplicationSettingsObject.h"
#include "core/utility/AbstractSingleton.h"
#include "engine/data/Log.h"
#include "engine/data/Record.h"

namespace ads {
namespace {

constexpr std::string_view AD_REPORT_FAILED = "Can't send OnShowAds, return empty string \n {0} ";

// One record for the whole process, so every report carries the same player, package and store.
struct Identity : core::AbstractSingleton<Identity> {
    UserAppInfo _userAppInfo;
    std::string _userAppInfoInJson;
    bool _isInit = false;
};

// Throws when Init has not run. The callers do this inside their try blocks, so an early report is
// logged and does not disturb the game. The operation's name is there only for the message.
const Identity& IdentityFor(std::string_view operation) {
    const Identity& identity = Identity::Instance();
    if (!identity._isInit) {
        throw NotInitializedException(
            fmt::format("LTVClient : The method Initialize must be called before calling {} method.", operation));
    }
    return identity;
}

engine::Routine Put(std::string body, std::string_view path) {
    return WebRequestUtility::SendPutRequest(std::move(body), ContentTypes::CONTENT_TYPE_JSON,
                                             PathStorage::AddressOf(path));
}

engine::Routine ReportStart() {
    try {
        // The start report is the bare identity, so it sends the JSON that Init prepared.
        co_await Put(IdentityFor("OnApplicationStart")._userAppInfoInJson, PathStorage::APPLICATION_START);
    } catch (const std::exception& error) {
        engine::LogError(error.what());
    }
}

engine::Routine ReportShow(ReportedAd ad) {
    try {
        // The identity is read inside the try, as is the check for incomplete cross-promotion
        // data, so both kinds of failure are caught below.
        co_await Ads::OnShowAds(IdentityFor("OnShowAds")._userAppInfo, ad);
    } catch (const std::exception& error) {
        engine::LogError(error.what());
        engine::LogError(AD_REPORT_FAILED, error.what());
    }
}

engine::Routine ReportClick(ReportedAd ad) {
    try {
        co_await Ads::OnClickAs(IdentityFor("OnClickAds")._userAppInfo, ad);
    } catch (const std::exception& error) {
        engine::LogError(AD_REPORT_FAILED, error.what());
    }
}

engine::Routine ReportAction(UserAction action) {
    try {
        // Replaces whatever identity the caller put into the action, so an action cannot be sent
        // under another one.
        action.userAppInfo = IdentityFor("OnUserActions")._userAppInfo;
        co_await Put(engine::ToJson(action), PathStorage::USER_ACTION);
    } catch (const std::exception& error) {
        engine::LogError(error.what());
    }
}

void Send(engine::Routine report) {
    // The routine belongs to no game object, so a report is not cut short when the object that
    // caused it goes away.
    engine::StartRoutine(engine::Owner::Forever(), std::move(report));
}

std::string ConfigAddress() {
    return PathStorage::AddressOf(PathStorage::GET_CONFIG_BY_APP_NAME_URL);
}

// An empty name stands for this application's own package. The result may refer to the argument,
// so it must not be kept longer than that.
const std::string& OrOwn(const std::string& packageName) {
    return packageName.empty() ? core::BuildSettings().packageName : packageName;
}

}  // namespace

void LTVClient::Init(StoreType storeType, const std::string& packageName) {
    Identity& identity = Identity::Instance();
    identity._userAppInfo = {IdentifierByUniqueDevice().Identifier(), OrOwn(packageName), storeType};
    // Made from the record above and kept beside it; the two must change together, or the start
    // report would differ from the others.
    identity._userAppInfoInJson = engine::ToJson(identity._userAppInfo);
    // Set last, so if a first Init throws on the way, the operations still count as uninitialised.
    identity._isInit = true;
}

void LTVClient::OnApplicationStart() {
    Send(ReportStart());
}

void LTVClient::OnShowAds(AdsType adsType, std::optional<std::string> crossPromoUrl,
                          std::optional<std::string> crossPromoPackageName) {
    Send(ReportShow({adsType, std::move(crossPromoUrl), std::move(crossPromoPackageName)}));
}

void LTVClient::OnClickAds(AdsType adsType, std::optional<std::string> crossPromoUrl,
                           std::optional<std::string> crossPromoPackageName) {
    Send(ReportClick({adsType, std::move(crossPromoUrl), std::move(crossPromoPackageName)}));
}

void LTVClient::OnUserActions(UserAction userAction) {
    Send(ReportAction(std::move(userAction)));
}

engine::Task<std::string> LTVClient::GetLocalCreativesList(std::string packageName, bool isHaveFullScreen) {
    try {
        const StoreType store = IdentityFor("GetLocalCreativesList")._userAppInfo.storeType;
        // Awaited inside the try on purpose. Returning the task itself would let a failed request
        // pass by the handler below.
        co_return co_await Ads::GetLocalCreativesList({OrOwn(packageName), store, isHaveFullScreen}, ConfigAddress());
    } catch (const std::exception& error) {
        engine::LogWarning("Can't GetCreativesList, return empty string \n {0} ", error.what());
    }
    // The caller cannot tell this from an empty reply by the value alone; only the log shows the
    // difference.
    co_return "";
}

engine::Task<std::string> LTVClient::GetLocalCreativesListWithoutException(bool isHaveFullScreen) {
    return GetLocalCreativesListWithoutException(ConfigAddress(), isHaveFullScreen);
}

engine::Task<std::string> LTVClient::GetLocalCreativesListWithoutException(std::string url, bool isHaveFullScreen) {
    try {
        const StoreType store = IdentityFor("GetLocalCreativesListWithoutException")._userAppInfo.storeType;
        // This request names no package, only the store and whether a full-screen creative is
        // wanted.
        co_return co_await Ads::GetLocalCreativesList({store, isHaveFullScreen}, url);
    } catch (const std::exception& error) {
        engine::LogWarning(error.what());
    }
    // A call before Init ends here too, because its exception is caught like that of a failed
    // request.
    co_return "";
}

engine::Task<std::string> LTVClient::GetLocalCreativesListWithException(bool isHaveFullScreen) {
    return GetLocalCreativesListWithException(ConfigAddress(), isHaveFullScreen);
}

// Same request as the variant without exceptions, but for callers that must tell a failure from an
// empty list.
engine::Task<std::string> LTVClient::GetLocalCreativesListWithException(std::string url, bool isHaveFullScreen) {
    try {
        const StoreType store = IdentityFor("GetLocalCreativesListWithException")._userAppInfo.storeType;
        co_return co_await Ads::GetLocalCreativesList({store, isHaveFullScreen}, url);
    } catch (const std::exception& error) {
        engine::LogWarning(error.what());
        // Passes on the original exception with its type, so a NotInitializedException can still
        // be told from a failed request.
        throw;
    }
}

}  // namespace ads
