#pragma once

#include "ads/creative/CreativeControllableFromAdMediator.h"

namespace ads {

// What the player sees when the advert network has nothing to show. A tap follows the offer and closes it.
class FullscreenCreativeView final : public CreativeControllableFromAdMediatorWithAnimation {
private:
    void OnClick() override;
};

}  // namespace ads
