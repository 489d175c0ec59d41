/*
 * Runs a full-screen offer from loading to closing. SetCrossPromoOffer dims the picture, starts
 * the derived class's animation and launches ShowPicture, which waits for the downloader to fill
 * in the offer's imageSpritePath. Both the arrival of the picture and the hiding of the view end
 * the animation.
 */
#include "ads/creative/CreativeControllableFromAdMediator.h"

#include "ads/reporting/LTVClient.h"
#include "engine/async/Time.h"
#include "engine/data/Files.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ads {
namespace {

constexpr float LOADING_ALPHA = 0.3F;

}  // namespace

void CreativeControllableFromAdMediator::OnBind() {
    crossPromoPlace = Require<engine::Image>("crossPromoPlace");
}

void CreativeControllableFromAdMediator::OnCreate() {
    Require<engine::Button>("tapArea")->onClick.Subscribe(this, &CreativeControllableFromAdMediator::OnTap);
    Require<engine::Button>("closeButton")->onClick.Subscribe(this, &CreativeControllableFromAdMediator::Close);
}

void CreativeControllableFromAdMediator::SetCrossPromoOffer(std::shared_ptr<CrossPromoCreativeOffer> offer) {
    crossPromoPlace->SetAlpha(LOADING_ALPHA);
    Require<engine::Text>("appName")->SetText(offer->Name);
    StartLoadAnimation();
    // The show is reported when the offer is set, without waiting for its picture.
    LTVClient::OnShowAds(AdsType::full_screen_cross_promotion, offer->ImagePath, offer->PackageName);
    crossPromoCreativeOffer = offer;
    // The picture of an earlier offer must not arrive after this one's.
    loading.Stop();
    loading = StartWhileEnabled(ShowPicture(std::move(offer)));
}

// The offer is taken by value so that the routine's frame owns a share of it. The lambda below
// refers to that copy, which outlives every pause.
engine::Routine CreativeControllableFromAdMediator::ShowPicture(std::shared_ptr<CrossPromoCreativeOffer> offer) {
    co_await engine::While([&offer] { return offer->imageSpritePath.empty(); });
    const std::string& path = offer->imageSpritePath;
    _texture2D = engine::Texture::Decode(engine::Files::Read(path).value_or(""), path);
    _texture2D.SetName(engine::Files::StemOf(path));
    EndLoadAnimation();
    crossPromoPlace->SetSprite(engine::Sprite(_texture2D));
    crossPromoPlace->SetAlpha(1);
}

void CreativeControllableFromAdMediator::OnTap() {
    // A tap before any offer has been set does nothing.
    if (const auto offer = crossPromoCreativeOffer) {
        LTVClient::OnClickAds(AdsType::full_screen_cross_promotion, offer->ImagePath, offer->PackageName);
        OnClick();
    }
}

void CreativeControllableFromAdMediator::Close() {
    // Hidden before the event is raised, so that subscribers find the view already inactive.
    SetActive(false);
    OnAdShow.Raise();
}

void CreativeControllableFromAdMediator::OnDisable() {
    _texture2D = {};
    crossPromoPlace->SetSprite({});
    // The view can be hidden before the picture arrives. If isRotating stayed true, StartRotate
    // would ignore the next offer and its circle would not turn.
    EndLoadAnimation();
}

void CreativeControllableFromAdMediatorWithAnimation::Configure(engine::Settings& settings) {
    settings.Read("rotationSpeed", rotationSpeed);
}

void CreativeControllableFromAdMediatorWithAnimation::OnBind() {
    CreativeControllableFromAdMediator::OnBind();
    loadingCircle = Require("loadingCircle");
}

void CreativeControllableFromAdMediatorWithAnimation::StartRotate() {
    if (!isRotating) {
        OnOffComponents(true);
        StartWhileEnabled(RotateCircle());
    }
}

void CreativeControllableFromAdMediatorWithAnimation::StopRotateAndHide() {
    OnOffComponents(false);
    loadingCircle->SetLocalRotation(0);
}

void CreativeControllableFromAdMediatorWithAnimation::OnOffComponents(bool on) {
    loadingCircle->SetActive(on);
    isRotating = on;
}

engine::Routine CreativeControllableFromAdMediatorWithAnimation::RotateCircle() {
    while (isRotating) {
        // The step follows the frame time: at the default 360 degrees a second, a DELTA of 0.02
        // turns the circle by 7.2 degrees.
        loadingCircle->SetLocalRotation(loadingCircle->LocalRotation() - rotationSpeed * engine::Time::DELTA);
        co_await engine::NextFrame();
    }
}

}  // namespace ads
