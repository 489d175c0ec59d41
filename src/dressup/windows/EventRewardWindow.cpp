/*
 * Shows a queue of won items one at a time in a single window. Show stores the queue; ShowNext
 * takes its front entry, clears the last prize, fills in a picture or an animation by the entry's
 * type and opens the window. Hide marks the item as viewed and calls ShowNext again, so the chain
 * runs until the queue is empty. _itemId carries the id from SetInfo to Hide.
 */
#include "dressup/windows/EventRewardWindow.h"

#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "dressup/catalogue/ItemPicture.h"
#include "dressup/economy/PlayerInventory.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/ui/Image.h"

namespace dressup {

ENGINE_COMPONENT(EventRewardWindow);

void EventRewardWindow::OnBind() {
    BaseWindow::OnBind();
    iconGift = Require<engine::Image>("iconGift");
    previewImage = Require<engine::Image>("previewImage");
    spineParent = Require("spineParent");
    effectIcon = Require<engine::Image>("effectIcon");
}

void EventRewardWindow::_init() {
    BaseWindow::_init();
    OnClick("okButton", &BaseWindow::CloseButtonClick);
}

void EventRewardWindow::SetConfiguration(const core::GameConfiguration& configuration) {
    iconGift->SetSprite(configuration.dailyGiftIcon);
}

void EventRewardWindow::Show(EventRewardQueue queue) {
    // Replaces the queue, so entries still waiting from an earlier call are dropped.
    _queue = std::move(queue);
    ShowNext();
}

void EventRewardWindow::ShowNext() {
    if (_queue.empty()) {
        return;
    }
    // A copy of the pointer, since pop_front destroys the queue's own.
    const auto entry = _queue.front();
    _queue.pop_front();
    ClearPrize();
    // A null entry fails both casts, and the window then opens with its pictures cleared.
    if (const auto picture = std::dynamic_pointer_cast<SpriteEventRewardInWindowInfo>(entry)) {
        SetInfo(*picture);
    } else if (const auto effect = std::dynamic_pointer_cast<SpineEventRewardInWindowInfo>(entry)) {
        SetInfo(*effect);
    }
    BaseWindow::Show();
}

void EventRewardWindow::SetInfo(const SpriteEventRewardInWindowInfo& info) {
    _itemId = info.ItemId;
    previewImage->SetSprite(info.Sprite);
    previewImage->SetActive(true);
    spineParent->SetActive(false);
}

void EventRewardWindow::SetInfo(const SpineEventRewardInWindowInfo& info) {
    _itemId = info.ItemId;
    previewImage->SetActive(false);
    spineParent->SetActive(true);
    effectIcon->SetSprite(SmallPictureOf(info.ItemId));
    _spawnedSpine = engine::SkeletonAnimation::Create(info.Animation, spineParent);
    _spawnedSpine->SetMaterial(core::Game().spineUIMaterial);
    _spawnedSpine->Play(info.AnimationName, true);
}

void EventRewardWindow::Hide() {
    if (PlayerInventory::HasItem(_itemId)) {
        PlayerInventory::SetItemViewed(_itemId);
    }
    ClearPrize();
    // The base closes before ShowNext, which opens this same window again for the next entry.
    BaseWindow::Hide();
    ShowNext();
}

void EventRewardWindow::ClearPrize() {
    previewImage->SetSprite({});
    effectIcon->SetSprite({});
    if (_spawnedSpine) {
        _spawnedSpine->GetNode().Destroy();
    }
}

}  // namespace dressup
