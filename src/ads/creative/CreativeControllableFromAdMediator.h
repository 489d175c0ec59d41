#pragma once

#include "ads/creative/ICreative.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}  // namespace engine

namespace ads {

// The view of a full-screen offer. It shows the offer's picture from the cache once that is there, reports the show
// and a tap, and lets go of the picture when it is hidden.
//
// Its layout has the image "crossPromoPlace", the text "appName", and the buttons "tapArea" and "closeButton".
class CreativeControllableFromAdMediator : public engine::Component, public ICreativeControllableFromAdMediator {
public:
    void Show() override { SetActive(true); }
    void SetCrossPromoOffer(std::shared_ptr<CrossPromoCreativeOffer> offer) override;
    void Close();

protected:
    virtual void OnClick() = 0;
    virtual void StartLoadAnimation() = 0;
    virtual void EndLoadAnimation() = 0;

    void OnBind() override;
    void OnCreate() override;
    void OnDisable() override;

    std::shared_ptr<CrossPromoCreativeOffer> crossPromoCreativeOffer;

private:
    engine::Routine ShowPicture(std::shared_ptr<CrossPromoCreativeOffer> offer);
    void OnTap();

    engine::Ref<engine::Image> crossPromoPlace;
    engine::Texture _texture2D;
    engine::RoutineHandle loading;
};

// Turns the image "loadingCircle" while the picture is on its way.
//
// Layout: "rotationSpeed", in degrees a second.
class CreativeControllableFromAdMediatorWithAnimation : public CreativeControllableFromAdMediator {
protected:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void StartLoadAnimation() override { StartRotate(); }
    void EndLoadAnimation() override { StopRotateAndHide(); }

private:
    void StartRotate();
    void StopRotateAndHide();
    void OnOffComponents(bool on);
    engine::Routine RotateCircle();

    float rotationSpeed = 360;
    engine::Ref<engine::Node> loadingCircle;
    bool isRotating = false;
};

}  // namespace ads
