#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace ads {
struct CrossPromoOffer;
}  // namespace ads

namespace contests {

class RemotePicture;

// Offers the other app from which a contestant was sent. It hides where there is no such offer.
class ContestCrossPromoButton final : public engine::Component {
public:
    void ShowFor(const std::string& userId);
    void OnCrossPromoClick();

private:
    void OnBind() override;
    void OnCreate() override;

    engine::Ref<RemotePicture> crossPromoIconImage;
    engine::Ref<engine::Text> crossPromoText;
    std::shared_ptr<ads::CrossPromoOffer> crossPromoOffer;
};

}  // namespace contests
