#pragma once

#include "ads/creative/CreativeHandler.h"
#include "ads/creative/ICreative.h"
#include "ads/providers/Provider.h"
#include "engine/scene/Ref.h"

namespace ads {

// Shows a creative that chooses its own content. It counts as watched as soon as it closes.
class CreativeUnit : public IAdUnit, public engine::Object {
public:
    explicit CreativeUnit(engine::Ref<ICreative> creative);

    AdType Type() const override { return AdType::FullScreenCrossPromo; }
    bool IsAvailable() const override { return true; }
    static bool CanShowAd() { return true; }

    void InstantShowAd() override { ShowAd(); }
    void LoadAd() override { AdLoaded.Raise(*this, true); }
    void ShowAd() override { _creative->Show(); }
    void Dispose() { _creative->OnAdShow.Unsubscribe(this); }

private:
    void OnCreativeShow() { AdShown.Raise(*this, true); }

    engine::Ref<ICreative> _creative;
};

// Picks an offer for each show and hands it to the creative. Its load fails when no offer is valid.
class CreativeUntControllableFromAdMediator final : public CreativeUnit {
public:
    CreativeUntControllableFromAdMediator(engine::Ref<ICreativeControllableFromAdMediator> creative,
                                          CreativeOfferList offers);

    void LoadAd() override;
    void ShowAd() override { ShowInMainThread(); }

private:
    void ShowInMainThread();

    engine::Ref<ICreativeControllableFromAdMediator> _creative;
    CreativeHandler _creativeHandler;
    std::shared_ptr<CrossPromoCreativeOffer> _loadedOffer;
};

// Our own full-screen creative as a source of adverts, with one unit and always ready.
class CrossPromoProvider final : public IProvider {
public:
    explicit CrossPromoProvider(engine::Ref<ICreative> creative);
    CrossPromoProvider(engine::Ref<ICreativeControllableFromAdMediator> creative, CreativeOfferList offers);

    AdProvider ProviderType() const override { return AdProvider::CrossPromo; }
    bool IsInit() const override { return true; }
    bool IsAvailable() const override { return true; }
    void Initialize() override {}
    const UnitList& Units() const override { return units; }

private:
    UnitList units;
};

}  // namespace ads
