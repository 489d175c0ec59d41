/*
 * Holds one shared set of offers and answers every query from it. Validity is worked out anew at
 * each query, so an app installed meanwhile drops out without a new configuration. GetRandomOffers
 * stores its draw in the manager, and GetOffers reuses that draw while it still fits the request;
 * both return references to this one list, so a later draw changes what an earlier caller sees.
 */
#include "ads/crosspromo/CrossPromoManager.h"

#include "ads/crosspromo/OfferDraw.h"
#include "core/game/GManager.h"
#include "core/web/Documents.h"

namespace ads {
namespace {

constexpr std::size_t STORE_SUFFIX_LENGTH = 2;

// Compares the names without their last two characters: "petaa" and "petbb" both leave "pet" and
// match. The lengths are tested first, since the subtraction would wrap round for a shorter name.
bool IsSameApp(std::string_view a, std::string_view b) {
    const auto stem = [](std::string_view name) { return name.substr(0, name.size() - STORE_SUFFIX_LENGTH); };
    return a.size() >= STORE_SUFFIX_LENGTH && b.size() >= STORE_SUFFIX_LENGTH && stem(a) == stem(b);
}

CrossPromoOfferList Shuffled(const CrossPromoOfferList& offers) {
    return core::WeightedRandomList<std::shared_ptr<CrossPromoOffer>>(offers).GetShuffledList();
}

}  // namespace

void CrossPromoManager::SetConfig(const CrossPromoOffersConfig& offersConfig) {
    CrossPromoManager& manager = Instance();
    manager.offers = offersConfig.ItemsList;
    manager.enabled = offersConfig.Enabled;
    manager.cabinetGridFrequency = offersConfig.CabinetGridFrequency;
    manager.itemListFrequency = offersConfig.ItemListFrequency;
}

void CrossPromoManager::LoadConfig(std::string_view json) {
    // The fallback has Enabled false and no offers, but still carries its default frequencies of
    // 4.
    SetConfig(core::ReadDocument<CrossPromoOffersConfig>(json, "the offers").value_or(CrossPromoOffersConfig{}));
}

void CrossPromoManager::Randomize() {
    if (HasOffers()) {
        Instance().offers = Shuffled(Instance().offers);
    }
}

const CrossPromoOfferList& CrossPromoManager::GetRandomOffers(int offersCount) {
    const auto pool = ValidOffers(Instance().offers);
    Instance().randomizedOffers = DrawOffers(pool, pool.size() < 2 ? 1 : offersCount, &CrossPromoOffer::ImagePath);
    return Instance().randomizedOffers;
}

const CrossPromoOfferList& CrossPromoManager::GetOffers(int offersCount) {
    const CrossPromoOfferList& drawn = Instance().randomizedOffers;
    const bool stillValid = std::ranges::all_of(drawn, [](const auto& offer) { return offer && offer->IsValid(); });
    // A longer list is returned whole: after a draw of three, a request for two gets all three. An
    // empty list passes the validity test, but its length fails for any positive count.
    return stillValid && std::ssize(drawn) >= offersCount ? drawn : GetRandomOffers(offersCount);
}

CrossPromoOfferList CrossPromoManager::GetAllValidOffers() {
    return ValidOffers(Instance().offers).GetShuffledList();
}

int CrossPromoManager::ValidOfferCount() {
    return static_cast<int>(ValidOffers(Instance().offers).size());
}

bool CrossPromoManager::HasOffers() {
    return Instance().enabled && ValidOfferCount() > 0;
}

std::shared_ptr<CrossPromoOffer> CrossPromoManager::GetOfferWithPackageName(std::string_view PackageName) {
    for (const auto& offer : Instance().offers) {
        if (IsSameApp(offer->PackageName, PackageName)) {
            return offer;
        }
    }
    return nullptr;
}

int CrossPromoManager::GetNextCrossPromoNumber() {
    // With three offers, calls starting from 0 give 1, 2, 0 and so on.
    if (++crossPromoShift >= std::ssize(core::Game().crossPromoOffers)) {
        crossPromoShift = 0;
    }
    return crossPromoShift;
}

}  // namespace ads
