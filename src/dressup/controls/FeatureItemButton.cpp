/*
 * Turns a strip button into the tile of one item, with badges for prizes, prices, deliveries,
 * novelty and tags. SetSprite is the way in: it ends a drag left from the previous use, clears the
 * old badges, finds the item by the picture's name and shows what applies to it. A running
 * delivery puts the button on the game's once-per-second list until the time is up. A drag either
 * lifts a copy of the picture, which acts as a click when dropped high enough, or is passed on to
 * the strip's scroll area. The item pointer is null for a picture that is no item, so code using
 * it outside the badge methods checks it first.
 */
#include "dressup/controls/FeatureItemButton.h"
#include "core/utility/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/animation/AnimationManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/controls/ScrollableAreaHorizontal.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/ItemNames.h"
#include "dressup/economy/PlayerInventory.h"
#include "dressup/editor/DollEditorManager.h"
#include "dressup/editor/EventRewards.h"
#include "engine/data/Clock.h"
#include "engine/data/Lists.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Text.h"
#include "events/bridge/GameEventApiBridge.h"
#include "progression/deliveries/DeliveryManager.h"
#include "progression/diary/DiaryTasksManager.h"
#include "progression/tags/ItemTagsManager.h"

namespace dressup {

ENGINE_COMPONENT(FeatureItemButton);

namespace {

// How far above the strip's middle a lifted picture must be let go to be put on.
constexpr float DROP_HEIGHT = 130;
constexpr engine::Color FLICKER_COLOR{1, 0.6F, 0.8F, 1};
constexpr float FLICKER_STEP_SECONDS = 0.25F;
// Must stay even, because even steps carry the normal colour and the last one has to end on it.
// Steps 0 to 4 make five frames, a quarter of a second apart, over one second.
constexpr int FLICKER_STEPS = 4;

// The pet named in the configuration counts as free only until the save records that a free pet
// was taken.
bool IsFreeFirstPet(const core::FeatureItem& item) {
    return item.name == core::Configuration().freeFirstPetName && !core::Game().saveData.freePetGotten;
}

const progression::ItemTagInfo* EventTagOf(const core::FeatureItem& item) {
    // If several of the item's tags belong to current events, the one listed first on the item
    // wins.
    const auto tag = std::ranges::find_first_of(item.tags, CurrentEventTags());
    return tag == item.tags.end() ? nullptr : core::Game().tagsManager->GetTagInfo(*tag);
}

const progression::ItemTagInfo* DiaryTagOf(const core::FeatureItem& item) {
    // The task's tag depends on the doll being edited, so the same item may carry a diary tag for
    // one doll and none for another.
    const auto tag = core::Game().diaryTasksManager->IsTagTaskActive(Editor().DollDataEditingRightNow());
    return tag && engine::Holds(item.tags, *tag) ? core::Game().tagsManager->GetTagInfo(*tag) : nullptr;
}

}  // namespace

void FeatureItemButton::Configure(engine::Settings& settings) {
    SelectButton::Configure(settings);
    settings.Read("namedAfterVariation", namedAfterVariation);
    settings.Read("inaccecableItemColor", inaccecableItemColor);
}

void FeatureItemButton::OnBind() {
    SelectButton::OnBind();
    bgImage = Require<engine::Image>("bgImage");
    deliveryNeededIcon = Require<engine::Image>("deliveryNeededIcon");
    deliveryInProgressIcon = Require<engine::Image>("deliveryInProgressIcon");
    newItemIcon = Require<engine::Image>("newItemIcon");
    deliveredIcon = Require<engine::Image>("deliveredIcon");
    coinIcon = Require<engine::Image>("coinIcon");
    diamondIcon = Require<engine::Image>("diamondIcon");
    heartIcon = Require<engine::Image>("heartIcon");
    priceBG = Require<engine::Image>("priceBG");
    wonPriseIcon = Require<engine::Image>("wonPriseIcon");
    deliveryTimeLeftText = Require<engine::Text>("deliveryTimeLeftText");
    costText = Require<engine::Text>("costText");
    energyText = Require<engine::Text>("energyText");
    tagIconContainer = Require("tagIconContainer");
}

void FeatureItemButton::OnCreate() {
    SetConfiguration(core::Configuration());
}

void FeatureItemButton::OnEnable() {
    events::GameEventApiBridge& bridge = *core::Game().gameEventApiBridge;
    // Takes any arguments, so one handler fits all three events whatever they pass along.
    const auto refresh = [this](const auto&... /*event*/) { UpdateTagIcon(); };
    // The subscriptions are tied to the enabled state, so a button waiting unused does not refresh
    // its tag.
    bridge.OnEventBeginEvent.Subscribe(engine::Owner::WhileEnabled(this), refresh);
    bridge.OnEventEndEvent.Subscribe(engine::Owner::WhileEnabled(this), refresh);
    core::Game().diaryTasksManager->OnAnyTaskComplete.Subscribe(engine::Owner::WhileEnabled(this), refresh);
}

void FeatureItemButton::SetConfiguration(const core::GameConfiguration& configuration) {
    innerImage->SetColor(configuration.bottomPanelColor);
    deliveryNeededIcon->SetSprite(configuration.iconShop);
    deliveryInProgressIcon->SetSprite(configuration.iconDelivery);
    newItemIcon->SetSprite(configuration.borderNew);
    deliveredIcon->SetSprite(configuration.borderDelivery);
    selectFrame->SetSprite(configuration.borderSelect);
    // Kept in a field because the flicker starts and ends on this colour and ResetBadges returns
    // to it.
    bgImageColor = configuration.featureItemButtonBgColor;
    bgImage->SetColor(bgImageColor);
    bgImage->SetSprite(configuration.featureItemBg);
    core::DebugLog::Log("!!!!! bgImage.sprite " + configuration.featureItemBg.Name());
    deliveryTimeLeftText->SetColor(configuration.deliveryTextColor);
    heartIcon->SetColor(configuration.baseTextColor);
    energyText->SetColor(configuration.baseTextColor);
    priceBG->SetColor(configuration.baseTextColor);
    costText->SetColor(configuration.baseButtonTextColor);
    coinIcon->SetSprite(configuration.coin);
    wonPriseIcon->SetSprite(configuration.wonPriseIcon);
}

// Copies back six sprites only. The colours and the coin and prize sprites that SetConfiguration
// reads are left as the configuration has them.
void FeatureItemButton::FillConfiguration(core::GameConfiguration& configuration) const {
    configuration.iconShop = deliveryNeededIcon->GetSprite();
    configuration.iconDelivery = deliveryInProgressIcon->GetSprite();
    configuration.borderNew = newItemIcon->GetSprite();
    configuration.borderDelivery = deliveredIcon->GetSprite();
    configuration.borderSelect = selectFrame->GetSprite();
    configuration.featureItemBg = bgImage->GetSprite();
}

void FeatureItemButton::SetSprite(const engine::Sprite& sprite, bool inner, bool small) {
    // A pooled button may still carry a drag, badges or a countdown from its last item, so both
    // resets come before the new picture.
    PrepareToHide();
    ResetBadges();
    SelectButton::SetSprite(sprite, inner, small);

    // Item records go by the name without its variation, while the picture's name may include one.
    const std::string itemName = core::WithoutVariation(ButtonName());
    if (!namedAfterVariation) GetNode().SetName(itemName);
    const bool isNone = itemName == core::NoneButtonName(core::CategoryOf(itemName));
    // The tint is set before ShowBadges, which may replace it with the colour for an item that has
    // yet to be ordered.
    innerImage->SetColor(isNone ? core::Configuration().bottomPanelColor : engine::Color::WHITE);
    noSound = isNone;

    _fi = Editor().GetFeatureItem(itemName);
    if (_fi) ShowBadges();
}

engine::Sprite FeatureItemButton::GetInnerImageSprite() const {
    return innerImage->GetSprite();
}

void FeatureItemButton::ResetBadges() {
    // Without this, a countdown begun for the previous item would go on and mark the next one as
    // delivered.
    core::Game().updatablesOncePerSecond.Remove(this);
    Deselect();
    HideBuying();
    for (const auto& badge :
         {deliveryNeededIcon, deliveryInProgressIcon, deliveredIcon, newItemIcon, heartIcon, wonPriseIcon}) {
        badge->SetActive(false);
    }
    deliveryTimeLeftText->SetActive(false);
    energyText->SetActive(false);
    tagIconContainer->SetActive(false);
    // The button holds the flicker only weakly, so a finished one yields nothing here. A running
    // one is parted from the image before the colour is restored, so that it does not go on
    // tinting the next item.
    if (const auto running = flicker.lock()) running->image = nullptr;
    bgImage->SetColor(bgImageColor);
}

void FeatureItemButton::ShowBadges() {
    // A won prize shows no price or delivery badge. An item already obtained, or the free first
    // pet, shows none of the three.
    if (PlayerInventory::HasItem(_fi->name)) {
        wonPriseIcon->SetActive(true);
    } else if (!IsFreeFirstPet(*_fi) && !engine::Holds(core::Game().saveData.gottenItems, _fi->name)) {
        ShowAccessBadge();
    }
    // Comes after the prize icon has been decided, because UpdateTagIcon reads that icon's state.
    UpdateTagIcon();

    // An item that is both delivered and new gets only the delivered border.
    if (engine::Holds(Editor().DeliveredItems, _fi->name)) {
        deliveredIcon->SetActive(true);
    } else if (engine::Holds(Editor().NewItems, _fi->name)) {
        newItemIcon->SetActive(true);
    }
}

void FeatureItemButton::ShowAccessBadge() {
    using Access = core::FeatureItemAccessType;
    using progression::DeliveryManager;

    // A delivery under way is tested before the general delivery case, which would otherwise show
    // the shop icon for an item already ordered.
    if (_fi->accessType == Access::Delivery && DeliveryManager::isBeingDelivered(_fi->name)) {
        ShowDeliveryInProgress(DeliveryManager::GetDeliveryTime(_fi->name));
    } else if (_fi->accessType == Access::Delivery) {
        deliveryNeededIcon->SetActive(true);
        innerImage->SetColor(inaccecableItemColor);
    } else if (_fi->accessType == Access::Diamonds && _fi->price > 0) {
        // A price of 0 fails the condition above, so such an item shows no price at all.
        ShowPrice(*diamondIcon);
    } else if (_fi->accessType == Access::Money && _fi->price > 0) {
        ShowPrice(*coinIcon);
        // Only items sold for money show the heart. An amount of 15 reads "15%", and 0 hides both
        // the heart and the text.
        heartIcon->SetActive(_fi->amount > 0);
        energyText->SetActive(_fi->amount > 0);
        energyText->SetText(std::to_string(_fi->amount) + "%");
    }
}

void FeatureItemButton::ShowPrice(engine::Image& currencyIcon) {
    currencyIcon.SetActive(true);
    priceBG->SetActive(true);
    costText->SetActive(true);
    costText->SetText(std::to_string(_fi->price));
}

void FeatureItemButton::HideBuying() {
    for (const auto& part : {coinIcon, diamondIcon, priceBG}) part->SetActive(false);
    costText->SetActive(false);
}

void FeatureItemButton::PlayFlickerAnimation() {
    auto animation = std::make_shared<core::AnimationObject>();
    animation->animatedObject = &bgImage->GetNode();
    animation->image = bgImage;
    animation->removeIfInactive = animation->resetIfInactive = true;
    for (int step = 0; step <= FLICKER_STEPS; ++step) {
        const engine::Color color = step % 2 == 0 ? bgImageColor : FLICKER_COLOR;
        animation->AddFrame(core::AnimationObjectFrame::CreateColorObjectFrame(
            static_cast<float>(step) * FLICKER_STEP_SECONDS, color.r, color.g, color.b, color.a));
    }
    // The weak reference is taken before the pointer is moved away to the manager, which then
    // keeps the animation alive.
    flicker = animation;
    core::Game().animationManager->Add(std::move(animation));
}

void FeatureItemButton::UpdateTagIcon() {
    // The icon itself serves as the record that the item is a prize, and a prize shows no tag.
    const bool isPrize = wonPriseIcon->ActiveSelf();
    const progression::ItemTagInfo* tag = isPrize ? nullptr : IsTagRequired();
    tagIconContainer->SetActive(tag != nullptr);
    if (!tag) return;
    // The tag object is made on first need and then reused with new contents, so a recycled button
    // does not collect several.
    if (!_spawnedTag) _spawnedTag = progression::ItemTagsManager::SpawnTag(tagIconContainer);
    _spawnedTag->Init(*tag);
}

// Returns the tag to show, or null for none; an event's tag goes before a diary task's.
const progression::ItemTagInfo* FeatureItemButton::IsTagRequired() const {
    if (!_fi) return nullptr;
    const progression::ItemTagInfo* eventTag = EventTagOf(*_fi);
    return eventTag ? eventTag : DiaryTagOf(*_fi);
}

void FeatureItemButton::ShowDeliveryInProgress(engine::DateTime arrival) {
    _arrivalTime = arrival;
    deliveryNeededIcon->SetActive(false);
    deliveryInProgressIcon->SetActive(true);
    deliveryTimeLeftText->SetActive(true);
    // Joining the list comes before the direct update, because the update takes the button off
    // again if the time has already passed. The direct call also fills in the text without waiting
    // for the next tick.
    core::Game().updatablesOncePerSecond.Add(this);
    UpdateOncePerSecond();
}

void FeatureItemButton::SetArrived() {
    // Moving the arrival to the present leaves no time, so the update below runs its ordinary
    // arrival steps.
    _arrivalTime = engine::Clock::Now();
    UpdateOncePerSecond();
}

void FeatureItemButton::UpdateOncePerSecond() {
    const engine::TimeSpan left = _arrivalTime - engine::Clock::Now();
    // Exactly zero counts as arrived.
    if (left > engine::TimeSpan()) {
        deliveryTimeLeftText->SetText(core::Time::LongCountdown(left));
        return;
    }
    core::Game().updatablesOncePerSecond.Remove(this);
    // ShowDeliveryInProgress does not touch the tint, so an item ordered while its tile was
    // showing stays tinted until this point.
    if (_fi) innerImage->SetColor(engine::Color::WHITE);
    deliveredIcon->SetActive(true);
    newItemIcon->SetActive(false);
    deliveryInProgressIcon->SetActive(false);
    deliveryTimeLeftText->SetActive(false);
}

void FeatureItemButton::OnPointerClick(const engine::PointerEvent& event) {
    core::DebugLog::Log("OnPointerClick " + ButtonName());
    // A click reported while a drag is going on must not select the item.
    if (_dragging) return;
    LastWasDrag = false;
    SelectButton::OnPointerClick(event);
}

void FeatureItemButton::OnBeginDrag(const engine::PointerEvent& event) {
    // Leaving _dragging untouched makes OnDrag ignore the moves of a drag begun while the game is
    // frozen.
    if (core::Game().Frozen()) return;
    _dragging = true;
    Relax();

    const engine::Vec2 delta = event.position - event.pressPosition;
    // Lifts only when the pointer went up more than sideways: (10, 25) lifts, while (30, 25), (25,
    // 25) and any downward move scroll. The selected tile scrolls in every case.
    const bool lifts = delta.y > std::abs(delta.x) && !IsSelected();
    core::DebugLog::LogFormat("dragMode = {} ({}, {})", lifts ? 1 : 2, delta.x, delta.y);
    if (lifts) {
        LiftPicture();
    } else {
        draggedArea = GetNode().Parent()->Require<core::ScrollableAreaHorizontal>();
        // The tile receives the pointer events in place of the scroll area, so it passes them on.
        // The flag set here is cleared in PrepareToHide.
        draggedArea->ExternalDragging = true;
        draggedArea->OnBeginDrag(event);
    }
}

// The tile keeps its own picture; what follows the finger is a copy beside it in the strip, with
// the same size and tint.
void FeatureItemButton::LiftPicture() {
    dragObject = engine::Node::Create("draggable", GetNode().Parent());
    dragObject->SetSize(innerImage->GetNode().Size());
    const auto picture = dragObject->Add<engine::Image>();
    picture->SetSprite(innerImage->GetSprite());
    picture->SetColor(innerImage->Color());
    picture->SetKeepAspect(true);
}

void FeatureItemButton::OnDrag(const engine::PointerEvent& event) {
    if (!_dragging) return;
    // OnBeginDrag sets up either the lifted copy or the scroll area, so a move drives just one of
    // them.
    if (dragObject) dragObject->SetPosition(event.position);
    if (draggedArea) draggedArea->OnDrag(event);
}

void FeatureItemButton::OnEndDrag(const engine::PointerEvent& event) {
    bool dropped = false;
    if (dragObject) {
        core::DebugLog::LogFormat("EndDrag: dragObject.transform.position.y == {}", dragObject->Position().y);
        core::DebugLog::LogFormat("EndDrag: dragObjectRF.anchoredPosition.y == {}", dragObject->AnchoredPosition().y);
        // A press that was taken away puts the picture back wherever it was.
        dropped = !event.cancelled && dragObject->AnchoredPosition().y > DROP_HEIGHT;
    }
    // The height had to be read above, because this destroys the lifted picture. At 130 the drop
    // does not count, and at 131 it does.
    PrepareToHide();
    if (dropped) {
        // The base class's click is called directly, since this class's own would set the flag
        // back to false.
        LastWasDrag = true;
        SelectButton::OnPointerClick(event);
    }
}

// Ends a drag in whichever form it took, and does no harm without one, so SetSprite can call it
// each time.
void FeatureItemButton::PrepareToHide() {
    FinishDragging();
    if (dragObject) dragObject->Destroy();
    // The field is emptied before the area is told, so a repeated call does not end the same
    // scroll twice.
    if (const auto area = std::exchange(draggedArea, nullptr)) {
        area->ExternalDragging = false;
        area->OnEndDrag({});
    }
}

}  // namespace dressup
