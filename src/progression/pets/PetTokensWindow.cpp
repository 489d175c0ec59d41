#include "progression/pets/PetTokensWindow.h"

#include <fmt/core.h>

#include <algorithm>

#include "contests/weekly/ContestManager.h"
#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/save/PrizeJournal.h"
#include "core/utility/Time.h"
#include "core/windows/InfoWindowHandler.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Clock.h"
#include "engine/data/Preferences.h"
#include "engine/ui/Text.h"
#include "progression/pets/PermitVisualizationItem.h"
#include "progression/pets/PetRules.h"
#include "progression/pets/Tamagotchi.h"

namespace progression {

using core::Game;
using engine::Clock;
using engine::Preferences;

ENGINE_COMPONENT(PetTokensWindow);

namespace {

constexpr std::string_view OPEN_BUTTON = "petTokensButton";
constexpr std::string_view DELIVERY_DATE_KEY = "pet_token_delivery_date";
constexpr int POOL = Tamagotchi::MAX_PET_TOKENS;

int TokenCount() {
    return Tamagotchi::occupiedTokens + std::clamp(Game().PetTokens(), 0, POOL);
}

constexpr std::string_view PRIZE_KIND = "pettoken";

// Names the running delivery's token in the prize journal.
std::string TokenPrize() {
    return fmt::format("{}:{}", PRIZE_KIND, Preferences::GetString(DELIVERY_DATE_KEY));
}

void StoreDeliveryDate(std::string_view date) {
    Preferences::SetString(DELIVERY_DATE_KEY, date);
    Preferences::Save();
}

// Strikes off the delivery of a token that the save holds.
void SettleToken() {
    core::PrizeJournal journal(Game());
    const std::string prize = TokenPrize();
    if (journal.IsEntered(prize) && !journal.IsUnsaved(prize)) {
        StoreDeliveryDate("");
        if (Preferences::Save()) journal.Settle(prize);
    }
}

}  // namespace

void PetTokensWindow::OnBind() {
    BaseWindow::OnBind();
    deliveryAvailableIndicator = Game().cabinetInterface->Require(OPEN_BUTTON)->Require("indicator");
    tokenNumberText = Require<engine::Text>("tokenNumberText");
    timerText = Require<engine::Text>("timerText");
    getNowPriceText = Require<engine::Text>("getNowPriceText");
    deliveryButton = Require("deliveryButton");
    timerContainer = Require("timerContainer");
    deliveryContainer = Require("deliveryContainer");
    fullContainer = Require("fullContainer");
    permitVisualizations = GetNode().GetAllInChildren<PermitVisualizationItem>();
}

void PetTokensWindow::OnCreate() {
    OpenWith(OPEN_BUTTON);
    Game().OnPrizesSaved.Subscribe(this, [] { SettleToken(); });
}

void PetTokensWindow::_init() {
    BaseWindow::_init();
    OnClick("deliveryButton", &PetTokensWindow::OnStartDeliveryClick);
    OnClick("getNowButton", &PetTokensWindow::OnGetNowClick);
    OnClick("okButton", &BaseWindow::CloseButtonClick);

    core::PrizeJournal journal(Game());
    const std::string prize = TokenPrize();
    const auto stored = engine::DateTime::Parse(Preferences::GetString(DELIVERY_DATE_KEY));
    if (stored && journal.IsEntered(prize)) {
        // The token is in the save already, and a kill kept its delivery from being struck off: watched again, it
        // would bring nothing, and hurrying it would take the coins for nothing.
        StoreDeliveryDate("");
        if (Preferences::Save()) journal.Settle(prize);
    } else if (stored) {
        const engine::DateTime arrival =
            core::Time::WithinWait(*stored, Clock::Now(), engine::TimeSpan::FromSeconds(DELIVERY_DURATION));
        if (arrival != *stored) {
            StoreDeliveryDate(arrival.ToString());
        }
        WatchDelivery(arrival);
    }
    CheckIndicatorNeeded();
}

void PetTokensWindow::Show() {
    Game().contestManager->ChooseClicked = false;
    ReInit();
    BaseWindow::Show();
}

void PetTokensWindow::ReInit() {
    Game().dollEditorManager->CheckPetDolls();
    ShowSlots();
    CheckDeliveryAvailability();
}

void PetTokensWindow::CheckIndicatorNeeded() {
    deliveryAvailableIndicator->SetActive(!activeDelivery && TokenCount() < POOL);
}

void PetTokensWindow::ShowSlots() {
    const int tokens = TokenCount();
    for (int i = 0; const auto& slot : permitVisualizations) {
        if (i < tokens) {
            slot->ShowActive();
        } else {
            slot->ShowPassive();
        }
        slot->ShowCheck(i < Tamagotchi::occupiedTokens);
        slot->ShowDeliveryPossible(i == tokens && !activeDelivery);
        slot->ShowDeliveryInProgress(i == tokens && activeDelivery);
        ++i;
    }
}

void PetTokensWindow::CheckDeliveryAvailability() {
    const bool full = TokenCount() >= POOL;
    if (full) {
        Game().SetPetTokens(std::max(POOL - Tamagotchi::occupiedTokens, 0));
        EndDelivery();
    }
    fullContainer->SetActive(full);
    deliveryButton->SetActive(!full);
    deliveryContainer->SetActive(!full && !activeDelivery);
    timerContainer->SetActive(activeDelivery);
    tokenNumberText->SetText(fmt::format("{}/{}", TokenCount(), POOL));

    if (activeDelivery) {
        const engine::TimeSpan left = dateTime - Clock::Now();
        getNowPrice = TokenGetNowPrice(left);
        getNowPriceText->SetText(std::to_string(getNowPrice));
        timerText->SetText(core::Time::LongCountdown(left));
    }
}

// A new delivery would strike off the one whose token no save holds yet, and the next start would bring it no more.
void PetTokensWindow::OnStartDeliveryClick() {
    if (core::PrizeJournal(Game()).AnyUnsaved(PRIZE_KIND) && !Game().Save()) {
        Game().infoWindowHandler->ShowWindow(core::LocalizationManager::GetTextByKey("key.cannot_save"),
                                             core::InfoWindowOptions::OPTION_OK);
        return;
    }
    WatchDelivery(Clock::Now().AddSeconds(DELIVERY_DURATION));
    StoreDeliveryDate(dateTime.ToString());
    ReInit();
    Game().audioManager->PlayDeliveryStarted();
}

void PetTokensWindow::OnGetNowClick() {
    if (dateTime <= Clock::Now()) {
        return;
    }
    if (Game().Money() < getNowPrice) {
        Game().notEnoughMoneyWindow->Show();
        return;
    }
    Game().SetMoney(Game().Money() - getNowPrice);
    Game().audioManager->PlayCoin();
    dateTime = Clock::Now();
}

void PetTokensWindow::UpdateOncePerSecond() {
    const engine::TimeSpan left = dateTime - Clock::Now();
    if (left <= engine::TimeSpan()) {
        ReceiveToken();
    } else if (!Hidden()) {
        timerText->SetText(core::Time::LongCountdown(left));
    }
}

void PetTokensWindow::WatchDelivery(engine::DateTime arrival) {
    dateTime = arrival;
    activeDelivery = true;
    Game().updatablesOncePerSecond.Add(this);
}

void PetTokensWindow::EndDelivery() {
    dateTime = engine::DateTime::Min();
    activeDelivery = false;
    Game().updatablesOncePerSecond.Remove(this);
}

// The token goes into the save and the end of its delivery into the preferences, so the journal keeps a kill in between
// from bringing the same delivery twice. While the save cannot be written, the delivery stays stored until a save holds
// the token, so that otherwise the next start brings it again.
void PetTokensWindow::ReceiveToken() {
    EndDelivery();
    const std::string prize = TokenPrize();
    core::PrizeJournal journal(Game());
    const bool paid = journal.Pay(prize, [this] {
        Game().SetPetTokens(std::clamp(Game().PetTokens(), 0, POOL) + 1);
        ReInit();
    });
    if (!paid) ReInit();
    SettleToken();
    Game().audioManager->PlayDeliveryArrived();
}

}  // namespace progression
