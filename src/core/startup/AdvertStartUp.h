#pragma once

#include <memory>

#include "core/web/WebTypes.h"
#include "engine/async/Routine.h"

namespace ads {
struct AdMediatorConfig;
struct AppsCrossPromoConfig;
}  // namespace ads

namespace core {

class GManager;

// Start-up's dealings with adverts, cross-promotion and reporting. A document that fails counts as an empty one.
class AdvertStartUp final : public engine::Object {
public:
    explicit AdvertStartUp(GManager& game);

    static void PrepareReporting();
    engine::Routine DownloadAdsConfig();
    void StartMediator(bool isUser16OrOlder);
    static void ReportApplicationStart();

    static void CrossPromoURLLoadError(const FinishedRequest& failed);

private:
    engine::Routine DownloadMediation();
    engine::Routine DownloadCrossPromo();
    void PickGridOffers();

    GManager& game;
    std::shared_ptr<ads::AdMediatorConfig> _adsMediationConfig;
    std::shared_ptr<ads::AppsCrossPromoConfig> _crossPromoConfig;
};

}  // namespace core
