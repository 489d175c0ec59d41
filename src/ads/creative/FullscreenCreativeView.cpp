/*
 * Follows the tapped offer and closes the view, relying on the base class's OnTap to have found an
 * offer first.
 */
#include "ads/creative/FullscreenCreativeView.h"

#include "ads/crosspromo/CrossPromoOffer.h"

namespace ads {

ENGINE_COMPONENT(FullscreenCreativeView);

void FullscreenCreativeView::OnClick() {
    const CrossPromoCreativeOffer& offer = *crossPromoCreativeOffer;
    engine::Guarded([&offer] { OpenOffer(offer.URL, offer.PackageName, offer.Payload); });
    Close();
}

}  // namespace ads
