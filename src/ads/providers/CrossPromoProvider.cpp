/*
 * Adapts our own creative to the unit interface that the mediator uses for networks. Loading is
 * immediate: the listeners of AdLoaded run before LoadAd returns. The creative's OnAdShow event is
 * what ends a show and reaches the listeners of AdShown.
 */
#include "ads/providers/CrossPromoProvider.h"

namespace ads {

CreativeUnit::CreativeUnit(engine::Ref<ICreative> creative) : _creative(std::move(creative)) {
    _creative->OnAdShow.Subscribe(this, &CreativeUnit::OnCreativeShow);
}

// Both classes keep a reference to the same creative; this one has the type that accepts offers.
CreativeUntControllableFromAdMediator::CreativeUntControllableFromAdMediator(
    engine::Ref<ICreativeControllableFromAdMediator> creative, CreativeOfferList offers)
    : CreativeUnit(creative), _creative(creative), _creativeHandler(std::move(offers)) {}

void CreativeUntControllableFromAdMediator::LoadAd() {
    // Each load picks afresh and replaces the earlier offer, which otherwise stays held after its
    // show. A null pick is reported as a failed load.
    _loadedOffer = _creativeHandler.GetRandomCrossPromo();
    AdLoaded.Raise(*this, _loadedOffer != nullptr);
}

void CreativeUntControllableFromAdMediator::ShowInMainThread() {
    _creative->Show();
    if (!_loadedOffer) {
        throw std::invalid_argument("Load before show");
    }
    _creative->SetCrossPromoOffer(_loadedOffer);
}

CrossPromoProvider::CrossPromoProvider(engine::Ref<ICreative> creative) {
    units.push_back(std::make_unique<CreativeUnit>(std::move(creative)));
}

CrossPromoProvider::CrossPromoProvider(engine::Ref<ICreativeControllableFromAdMediator> creative,
                                       CreativeOfferList offers) {
    units.push_back(std::make_unique<CreativeUntControllableFromAdMediator>(std::move(creative), std::move(offers)));
}

}  // namespace ads
