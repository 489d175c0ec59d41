#pragma once

#include "ads/crosspromo/AppsCrossPromoConfig.h"
#include "ads/mediation/AdMediatorConfig.h"
#include "ads/mediation/AdProviderKeysConfig.h"
#include "engine/scene/Component.h"

namespace ads {

// TODO
class AdMediatorAnimatedBackground final : public engine::Component {};
class FullscreenCreativeView final : public engine::Component {};

class AdMediatorInteraction {
public:
    static void Init(AdMediatorConfig& /*config*/, const AdProviderKeysConfig& /*adKeys*/, int /*userAge*/,
                     engine::Ref<AdMediatorAnimatedBackground> /*background*/,
                     engine::Ref<FullscreenCreativeView> /*creative*/,
                     const std::vector<CrossPromoCreativeOffer>& /*offers*/) {}
};

}  // namespace ads
