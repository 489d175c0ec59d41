/*
 * Drives a shelf tile that advertises one offer at a time. Prepare resets the tile for an offer
 * and requests its picture, OnUpdate reports the show once the tile is on screen, and OnClick
 * opens the offer and then prepares the next one. The flags loaded and _dataWasSend belong to the
 * current offer, so Prepare clears both.
 */
#include "ads/crosspromo/CrossPromoObject.h"

#include "ads/crosspromo/CrossPromoManager.h"
#include "ads/reporting/LTVClient.h"
#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/web/MonoTextureLoader.h"
#include "engine/data/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ads {

ENGINE_COMPONENT(CrossPromoObject);

void CrossPromoObject::OnBind() {
    bg = Require<engine::Image>("bg");
    picture = Require<engine::Image>("picture");
    loadingPicture = Require<engine::Image>("loadingPicture");
    text = Require<engine::Text>("text");
}

void CrossPromoObject::OnCreate() {
    Require<engine::Button>("body")->onClick.Subscribe(this, &CrossPromoObject::OnClick);
}

// The offer must not be null, as its fields are read at once.
void CrossPromoObject::Prepare(std::shared_ptr<CrossPromoOffer> offerData) {
    _offerData = std::move(offerData);
    _dataWasSend = false;
    loaded = false;
    text->SetText(_offerData->Name);
    // A tile is hidden until it scrolls into view, and then shows at once.
    for (const auto& label : GetNode().GetAllInChildren<engine::Text>()) {
        label->Expect();
    }
    ShowPictureOrSpinner();
    LoadPicture(_offerData->ImagePath);
}

void CrossPromoObject::LoadPicture(const std::string& url) {
    // A click can give the tile another offer while this picture is still loading. The address is
    // copied into the callback and compared on arrival, so a late picture does not appear under
    // the wrong name.
    const auto showIfStillWanted = [this, url](const engine::Texture& texture) {
        if (_offerData->ImagePath == url) {
            ImageLoaded(texture);
        }
    };
    core::MonoTextureLoader::Load(this, url, showIfStillWanted, core::CachingStrategy::LocalFirst);
}

void CrossPromoObject::ImageLoaded(const engine::Texture& texture) {
    // An empty texture leaves loaded false, and the spinner stays.
    if (texture) {
        picture->SetSprite(engine::Sprite(texture));
        loaded = true;
        ShowPictureOrSpinner();
    }
}

void CrossPromoObject::ShowPictureOrSpinner() {
    picture->SetActive(loaded);
    loadingPicture->SetActive(!loaded);
}

void CrossPromoObject::SetVisibility(bool visible) {
    // Passes only changes on to the base class, so repeated calls with the same value cost nothing
    // there.
    if (visible != cashedVisibility) {
        ShelfObject::SetVisibility(visible);
    }
}

void CrossPromoObject::OnUpdate() {
    // Until the first Prepare there is no offer, and nothing is reported. After that the flag
    // limits the report to one for each Prepare, however often the tile scrolls in and out.
    if (_offerData && !_dataWasSend && IsInsideScreen(GetNode())) {
        _dataWasSend = true;
        LTVClient::OnShowAds(AdsType::grid_cross_promotion, _offerData->ImagePath, _offerData->PackageName);
    }
}

// Tests the node's position, not its whole area. Zero counts as inside and the size itself does
// not: on a screen 1080 wide, x may be 0 but not 1080.
bool CrossPromoObject::IsInsideScreen(const engine::Node& node) {
    const engine::Vec3 position = node.Position();
    const engine::Vec2 screen = engine::Screen::Size();
    return position.x >= 0 && position.x < screen.x && position.y >= 0 && position.y < screen.y;
}

void CrossPromoObject::OnClick() {
    core::Game().audioManager->PlayPop();
    OpenOffer(_offerData->URL, _offerData->PackageName, _offerData->Payload);
    LTVClient::OnClickAds(AdsType::grid_cross_promotion, _offerData->ImagePath, _offerData->PackageName);
    engine::Log("CROSSPROMO: {0}: {1}", _offerData->PackageName, _offerData->URL);
    // Comes last because Prepare replaces _offerData, which the report and the log line above
    // still need for the clicked offer.
    Prepare(core::Game().crossPromoOffers.at(CrossPromoManager::Instance().GetNextCrossPromoNumber()));
}

void CrossPromoObject::SetConfiguration(const core::GameConfiguration& configuration) {
    bg->SetSprite(configuration.crossPromoBG);
}

// The reverse of SetConfiguration: it stores the background that the tile shows now.
void CrossPromoObject::FillConfiguration(core::GameConfiguration& configuration) const {
    configuration.crossPromoBG = bg->GetSprite();
}

}  // namespace ads
