/*
 * Finds out from a contestant's user id whether another app can be advertised, and opens its offer
 * on a click. ShowFor looks the offer up, keeps it, and hides the button if there is none; the
 * click handler works from the kept offer, so it opens the one whose name and picture were last
 * set.
 */
#include "contests/weekly/ContestCrossPromoButton.h"

#include "ads/crosspromo/CrossPromoManager.h"
#include "contests/weekly/RemotePicture.h"
#include "core/configuration/ApplicationSettingsObject.h"
#include "engine/data/Log.h"
#include "engine/data/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace contests {
namespace {

// The app is the part of the id before the first '_'. Its last two characters are left out of the
// comparison with this build's package name: "dollsan_42" counts as the player's own app if that
// name contains "dolls", and gets no offer. Otherwise the whole part is tried, first as it is and
// then with each suffix added.
std::shared_ptr<ads::CrossPromoOffer> OfferFor(const std::string& userId) {
    constexpr std::size_t STORE_SUFFIX_LENGTH = 2;
    const std::string app = userId.substr(0, userId.find('_'));
    if (app.size() < STORE_SUFFIX_LENGTH ||
        engine::Contains(core::BuildSettings().packageName, app.substr(0, app.size() - STORE_SUFFIX_LENGTH))) {
        return nullptr;
    }
    engine::Log("Trying to check crosspromo: " + app);
    for (const char* store : {"", "an", "am", "io"}) {
        if (auto offer = ads::CrossPromoManager::Instance().GetOfferWithPackageName(app + store)) {
            engine::Log("Trying to check crosspromo: success");
            return offer;
        }
    }
    return nullptr;
}

}  // namespace

ENGINE_COMPONENT(ContestCrossPromoButton);

void ContestCrossPromoButton::OnBind() {
    crossPromoIconImage = Require<RemotePicture>("crossPromoIconImage");
    crossPromoText = Require<engine::Text>("crossPromoText");
}

void ContestCrossPromoButton::OnCreate() {
    Require<engine::Button>()->onClick.Subscribe(this, &ContestCrossPromoButton::OnCrossPromoClick);
}

void ContestCrossPromoButton::ShowFor(const std::string& userId) {
    crossPromoOffer = OfferFor(userId);
    SetActive(crossPromoOffer != nullptr);
    if (!crossPromoOffer) return;
    crossPromoText->SetText(crossPromoOffer->Name);
    crossPromoIconImage->Load(crossPromoOffer->ImagePath, core::CachingStrategy::LocalFirst);
}

void ContestCrossPromoButton::OnCrossPromoClick() {
    engine::Log("OnCrossPromoClick");
    if (!crossPromoOffer) return;
    ads::OpenOffer(crossPromoOffer->URL, crossPromoOffer->PackageName, crossPromoOffer->Payload);
    engine::Log("Contest CROSSPROMO: {0}: {1}", crossPromoOffer->PackageName, crossPromoOffer->URL);
}

}  // namespace contests
