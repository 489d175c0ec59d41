#pragma once

#include <memory>

#include "dressup/cabinet/ShelfObject.h"

namespace engine {
class Image;
class Text;
class Texture;
}  // namespace engine

namespace core {
struct GameConfiguration;
}  // namespace core

namespace ads {

struct CrossPromoOffer;

// A tile among the dolls of the cabinet that advertises another of our apps. It reports each offer once, when it first
// comes on screen with it. A tap follows the offer and deals the next one.
class CrossPromoObject final : public dressup::ShelfObject {
public:
    void Prepare(std::shared_ptr<CrossPromoOffer> offerData);
    void SetVisibility(bool visible) override;

    static bool IsInsideScreen(const engine::Node& node);

    void SetConfiguration(const core::GameConfiguration& configuration);
    void FillConfiguration(core::GameConfiguration& configuration) const;

private:
    void OnBind() override;
    void OnCreate() override;
    void OnUpdate() override;

    void LoadPicture(const std::string& url);
    void ImageLoaded(const engine::Texture& texture);
    void ShowPictureOrSpinner();
    void OnClick();

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Image> loadingPicture;
    engine::Ref<engine::Text> text;
    bool loaded = false;
    std::shared_ptr<CrossPromoOffer> _offerData;
    bool _dataWasSend = false;
};

}  // namespace ads
