/*
 * Decides what choosing a tile in the item list leads to: wearing the item, ordering it, feeding
 * it to the pet, buying it or adopting a first pet. A selection arrives from the buttons
 * container, is resolved to a catalogue item, and goes through Obtain, which returns true only if
 * the item may go on the doll at once. Apply then hands it to the editor. The other outcomes do
 * their work and move the selection off the tile without scrolling. The chosen button name is kept
 * in a member, from which the later steps find their tile.
 */
#include "dressup/economy/PickOptionHandler.h"

#include <algorithm>

#include "contests/challenges/DailyChallengesManager.h"
#include "contests/effects/DollEffectsManager.h"
#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/DollData.h"
#include "core/records/ItemNames.h"
#include "core/windows/BaseWindow.h"
#include "dressup/catalogue/ItemPicture.h"
#include "dressup/controls/FeatureItemButton.h"
#include "dressup/controls/SelectButtonsContainer.h"
#include "dressup/doll/Doll.h"
#include "dressup/economy/MoneyPanel.h"
#include "dressup/economy/PlayerInventory.h"
#include "dressup/editor/DollEditorManager.h"
#include "dressup/tools/UpdateMaker.h"
#include "engine/data/Lists.h"
#include "engine/data/Log.h"
#include "engine/data/Preferences.h"
#include "progression/deliveries/DeliveryInProgressWindow.h"
#include "progression/deliveries/DeliveryManager.h"
#include "progression/deliveries/StartDeliveryWindow.h"
#include "progression/pets/NewPetCongratulationsWindow.h"
#include "progression/pets/PetTokensWindow.h"

namespace dressup {

using core::DebugLog;
using core::FeatureItem;
using core::Game;
using progression::DeliveryManager;

ENGINE_COMPONENT(PickOptionHandler);

namespace {

constexpr float COIN_PULSE_SECONDS = 0.5F;
constexpr int COIN_PULSES = 2;
constexpr float COIN_PULSE_AMPLITUDE = 0.1F;

enum class Pick { Wear, Order, Feed, Buy, Adopt };

Pick PickOf(const FeatureItem& item) {
    using Access = core::FeatureItemAccessType;
    // These cases come before any price, so an owned item is not charged for again. A store
    // purchase counts as Wear here whether it is owned or not.
    if (Game().updateMaker->IsActive || PlayerInventory::HasItem(item.name) ||
        item.accessType == Access::NonConsumablePurchase) {
        return Pick::Wear;
    }
    const bool gotten = engine::Holds(Game().saveData.gottenItems, item.name);
    if (item.accessType == Access::Delivery && !gotten) {
        return Pick::Order;
    }
    // The gotten list is not consulted, so food is paid for each time. An item priced 0 falls
    // through to the pet check.
    if (item.accessType == Access::Money && item.price > 0) {
        return Pick::Feed;
    }
    if (item.accessType == Access::Diamonds && !gotten) {
        return Pick::Buy;
    }
    // Reached also by a pet that was delivered or bought with diamonds before, so a first pet
    // still costs a token.
    const bool firstPet =
        item.category == core::Configuration().petBodyCategory && !Editor().DollDataEditingRightNow().HavePet();
    return firstPet ? Pick::Adopt : Pick::Wear;
}

bool IsMissingEffect(const FeatureItem& item) {
    // Only an effect that is sold in the store, not owned and unknown to the effects manager
    // counts as missing.
    return item.category == Doll::CATEGORY_EFFECTS &&
           item.accessType == core::FeatureItemAccessType::NonConsumablePurchase &&
           !PlayerInventory::HasItem(item.name) && !Editor().dollEffectsManager->GetEffectInfo(item.id);
}

void MarkSeen(const FeatureItem& item) {
    // Preferences are written only on the first look, while the item is still listed as new.
    if (engine::Holds(Editor().NewItems, item.name)) {
        Editor().RemoveFromNew(item.name);
        engine::Preferences::SetInt(item.name + "_shown", 1);
        engine::Preferences::Save();
    }
}

}  // namespace

void PickOptionHandler::OnCreate() {
    buttonsContainer = Require<SelectButtonsContainer>();
    buttonsContainer->OnSelect.Subscribe(this, &PickOptionHandler::OnSelect);
}

void PickOptionHandler::OnSelect(const std::string& buttonName) {
    DebugLog::Log("OnSelect1 " + buttonName);
    selectedButtonName = buttonName;
    // Built from category and id alone. The variation stays in the button name, where Apply reads
    // it.
    selectedItemName = core::ItemName(core::CategoryOf(buttonName), core::ItemIdOf(buttonName));

    FeatureItem* item = Editor().GetFeatureItem(selectedItemName);
    if (item) {
        // Comes before Obtain, so an item the player cannot afford loses its new mark too.
        MarkSeen(*item);
    }
    // A button without a catalogue item has nothing to pay for and goes straight to Apply.
    if (!item || Obtain(*item)) {
        Apply(item);
    }
}

bool PickOptionHandler::Obtain(FeatureItem& item) {
    if (IsMissingEffect(item)) {
        DebugLog::LogError("Cannot find effect with id " + item.id);
        return false;
    }
    const Pick pick = PickOf(item);
    // A selection the container makes by itself must not spend anything or open a window, so the
    // answer rests only on whether the doll wears the item.
    if (pick != Pick::Wear && buttonsContainer->IsSelectingItself()) {
        // What the doll already wears stays hers, whatever it has come to cost since.
        const bool worn = core::IsPictureOf(Editor().GetSpriteNameByCategory(item.category), item.name);
        if (!worn) {
            SelectQuietly(&SelectButtonsContainer::SelectNone);
        }
        return worn;
    }
    switch (pick) {
        case Pick::Order:
            // The work comes before the selection moves, here and in the next two cases, because
            // it looks up the tile by selectedButtonName, which a nested OnSelect would overwrite.
            Order(item);
            SelectQuietly(&SelectButtonsContainer::SelectPrevious);
            return false;
        case Pick::Feed:
            Feed(item);
            // Food is not worn, so no tile stays selected after it.
            SelectQuietly(&SelectButtonsContainer::SelectNone);
            return false;
        case Pick::Buy:
            Buy(item);
            SelectQuietly(&SelectButtonsContainer::SelectPrevious);
            // Buying does not put the item on. The tile has to be chosen again, and the gotten
            // list then lets it past the diamond check.
            return false;
        case Pick::Adopt:
            return Adopt(item);
        case Pick::Wear:
            break;
    }
    return true;
}

void PickOptionHandler::Order(FeatureItem& item) {
    const bool underWay = DeliveryManager::isBeingDelivered(item.name);
    DebugLog::LogFormat("DeliveryManager.isBeingDelivered(fi.name) {0} {1}", item.name, engine::FlagText(underWay));
    if (!underWay) {
        if (!DeliveryManager::DeliveryAvailable()) {
            Game().allDeliveriesBusyWindow->Show();
            return;
        }
        progression::StartDeliveryWindow& window = *Editor().startDeliveryWindow;
        window.SetItem(&item);
        // The callback holds a bare pointer to this handler and must not run after the handler is
        // gone.
        window.SetOnStartDelivery([this](engine::DateTime arrival) { OnStartDelivery(arrival); });
        window.StartDelivery();
    }
    // Asked again because the call above may or may not have started the delivery. An order that
    // was already under way comes straight here.
    if (DeliveryManager::isBeingDelivered(item.name)) {
        Editor().deliveryInProgressWindow->Show(&item);
    }
}

void PickOptionHandler::OnStartDelivery(engine::DateTime arrival) {
    if (const auto tile = SelectedTile()) {
        tile->ShowDeliveryInProgress(arrival);
    }
}

void PickOptionHandler::Feed(const FeatureItem& item) {
    DebugLog::Log("fi.accessType == FeatureItemAccessType.Money");
    const core::FeatureCategory* category = Editor().GetFeatureCategory(item.category);
    // Anything sold for money outside a food category stops here, with nothing charged and nothing
    // worn.
    if (!category || !category->food) {
        return;
    }
    // Checked before the money, so a pet that is not hungry costs nothing and brings up no window
    // about missing coins.
    if (!Editor().FoodNeeded()) {
        Game().audioManager->PlayPetWellFed();
        Editor().CheckCloudShow();
        DebugLog::Log("We don't need to eat it");
        return;
    }
    // Kept from before the payment, since the panel counts down from the old balance. An exact
    // amount is enough: 50 coins for a price of 50 leave 0.
    const int before = Game().Money();
    if (before < item.price) {
        DebugLog::Log("We cannot eat it, because we don't have enough money");
        Game().notEnoughMoneyWindow->Show();
        return;
    }

    // The flying icon is left out when the food was dragged, or when its tile cannot be found.
    if (const auto tile = SelectedTile(); tile && !FeatureItemButton::LastWasDrag) {
        Editor().ShowFlyingIconAnimation(*tile);
    }
    Game().SetMoney(before - item.price);
    Editor().FeedPet(item);
    MoneyPanel& panel = *Game().moneyPanel;
    panel.PlayCoinsDecreaseAnimation(before);
    panel.StartRoutine(panel.PlayCoinPulsation1(COIN_PULSE_SECONDS, COIN_PULSES, COIN_PULSE_AMPLITUDE));
    DebugLog::LogFormat("We must eat it {0}", item.amount);
    Game().dailyChallengesManager->OnPetFed(item.name);
}

void PickOptionHandler::Buy(const FeatureItem& item) {
    if (Game().Diamonds() < item.price) {
        Game().notEnoughDiamondsWindow->Show();
        return;
    }
    Game().SetDiamonds(Game().Diamonds() - item.price);
    Game().saveData.gottenItems.push_back(selectedItemName);
    if (const auto tile = SelectedTile()) {
        tile->HideBuying();
        if (const auto animation = tile->GetNode().Get<engine::Animation>()) {
            animation->Play();
        }
        tile->PlayFlickerAnimation();
    }
    Game().audioManager->PlayMagicSpell();
    // Saved last, so that the lower balance and the new item are stored together.
    Game().Save();
}

bool PickOptionHandler::Adopt(const FeatureItem& item) {
    // Without a token the earlier selection returns and nothing is worn.
    if (Game().PetTokens() <= 0) {
        SelectQuietly(&SelectButtonsContainer::SelectPrevious);
        Game().petTokensWindow->Show();
        return false;
    }
    Game().SetPetTokens(Game().PetTokens() - 1);
    Game().newPetCongratulationsWindow->Show(SmallPictureOf(item.name));
    Game().OnNewPet.Raise();
    Game().Save();
    // True lets OnSelect go on to Apply, so unlike a purchase the pet is put on at once, after the
    // save above.
    return true;
}

void PickOptionHandler::Apply(const FeatureItem* item) {
    std::string id = core::ItemIdOf(selectedButtonName);
    // A name without an id leaves the doll as it is.
    if (id.empty()) {
        return;
    }
    // Only items with variations get the suffix and are remembered as the last such tile. Others
    // pass their plain id.
    if (item && !item->variations.empty()) {
        Editor().lastClickedOptionButtonWithVariations = SelectedTile();
        id = core::WithVariation(id, core::VariationOf(selectedButtonName));
    }
    Editor().SelectItem(core::CategoryOf(selectedButtonName), id, true, true);
}

void PickOptionHandler::SelectQuietly(void (SelectButtonsContainer::*select)()) {
    // The earlier value is put back rather than true, so a container that was not scrolling stays
    // that way.
    const bool scrolled = std::exchange(buttonsContainer->needScroll, false);
    std::invoke(select, *buttonsContainer);
    buttonsContainer->needScroll = scrolled;
}

engine::Ref<FeatureItemButton> PickOptionHandler::SelectedTile() const {
    // May come back empty if there is no such button or it is of another kind, so test the result
    // before using it.
    return buttonsContainer->GetbuttonByName(selectedButtonName).As<FeatureItemButton>();
}

}  // namespace dressup
