/*
 * Keeps a pet's hunger as a value and the time it was taken, and derives the present hunger from
 * them when needed. ReInit must bind a care record before the cloud and bar have anything to show.
 * Feeding then rewrites that record, saves, and starts the bar's fill, whose completion may pay
 * the diamond. The cabinet side works without a bound record: CheckPetDolls goes through the doll
 * places and rebuilds the static token count that the tokens window reads.
 */
#include "progression/pets/Tamagotchi.h"

#include <algorithm>

#include "core/animation/AnimatedObject.h"
#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/AdditionalDollData.h"
#include "core/records/DollData.h"
#include "dressup/cabinet/CabinetManager.h"
#include "dressup/cabinet/DollPlace.h"
#include "dressup/controls/FeatureItemButton.h"
#include "dressup/doll/SwellOnClick.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/async/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/pets/HungerBar.h"
#include "progression/pets/PetRules.h"
#include "progression/pets/PetTokensWindow.h"
#include "progression/rewards/Payout.h"

namespace progression {

using core::Game;

ENGINE_COMPONENT(Tamagotchi);

namespace {

// Negative, because 0 already means that the level has been reached.
constexpr float NO_PET = -1;
constexpr float CONTENT_HUNGER = 50;
constexpr float REFUSING_HUNGER = 99;
constexpr float REWARDED_HUNGER = 99.9F;
constexpr float BAR_LINGER_SECONDS = 3;
constexpr float FOOD_FLIGHT_SECONDS = 0.3F;
constexpr float MUNCH_SQUASH = 0.5F;

float Now() {
    return core::GManager::GetSecondsFromStart();
}

// A check time of 0 marks a record whose hunger has not started to run; such a doll is treated as
// having no pet.
bool IsClockRunning(const core::AdditionalDollData& care) {
    return care.lastHungerTimeCheck > 0;
}

}  // namespace

void Tamagotchi::Configure(engine::Settings& settings) {
    settings.Read("petMoodIcons", petMoodIcons);
}

void Tamagotchi::OnBind() {
    cloud = Require<engine::Button>("cloud");
    cloudImageHunger = Require<engine::Image>("cloudImageHunger");
    hungerBar = Require<HungerBar>("hungerBar");
    eatingAnimation = Require<core::AnimatedObject>("eatingAnimation");
    swellOnClick = Game().dollEditorManager->GetNode().Require<dressup::SwellOnClick>("pet");
}

void Tamagotchi::OnCreate() {
    // The count is static and outlives the component, so a new one must not inherit it.
    occupiedTokens = 0;
}

void Tamagotchi::_init() {
    cloud->onClick.Subscribe(this, [] {
        Game().audioManager->PlayPop();
        Game().dollEditorManager->OnFoodCloudClicked();
    });
}

void Tamagotchi::OnEnable() {
    // Before the first ReInit there is no record, and so no hunger to show.
    if (additionalDollData) {
        CheckCloudShow();
    }
}

void Tamagotchi::OnDisable() {
    // The flight runs only while this component is enabled, so an icon left in mid-air would have
    // nothing to move or remove it.
    DestroyFlyingItem();
    if (hungerBar && additionalDollData) {
        hungerBar->Reset(currentHungerValue);
    }
}

float Tamagotchi::CalculateCurrentHunger(const core::AdditionalDollData& care) {
    return HungerAt(care, Now());
}

float Tamagotchi::PetHungerTime(const core::DollData& dollData, int hunger) {
    if (!dollData.HavePet()) {
        core::DebugLog::Log("PetNotifier PetHungerTime1 " + core::Configuration().petBodyCategory);
        return NO_PET;
    }
    const auto care = Game().saveData.GetAdditionalData(dollData.id);
    // A missing record gives the same answer as a clock that has not started.
    return care && IsClockRunning(*care) ? TimeOfHunger(*care, static_cast<float>(hunger), Now()) : NO_PET;
}

engine::Sprite Tamagotchi::GetRequiredMoodSprite(float hunger) const {
    // An empty icon list makes at() throw, since the index is then 0.
    return petMoodIcons.at(MoodIndex(hunger, static_cast<int>(petMoodIcons.size())));
}

void Tamagotchi::CheckPetOnStart(dressup::DollPlace& dollPlace, bool checkOccupied) const {
    const auto& doll = dollPlace.DollData;
    const auto care = doll ? Game().saveData.GetAdditionalData(doll->id) : nullptr;
    // A pet without any care record still counts and holds a token, but its badge gets the empty
    // sprite because there is no hunger to read. A record with a stopped clock rules the pet out.
    const bool hasPet = doll && doll->HavePet() && (!care || IsClockRunning(*care));
    dollPlace.ShowPetMood(hasPet && care ? GetRequiredMoodSprite(CalculateCurrentHunger(*care)) : engine::Sprite());
    if (hasPet && checkOccupied) {
        // The count only grows here, so calling this with checkOccupied outside CheckPetDolls
        // would count a doll twice.
        ++occupiedTokens;
    }
}

void Tamagotchi::CheckPetDolls() const {
    occupiedTokens = 0;
    for (const auto& place : Game().cabinetManager->GetDollPlacesWithDolls()) {
        CheckPetOnStart(*place, true);
    }
    // The indicator depends on the count, so it is refreshed only after the last place.
    Game().petTokensWindow->CheckIndicatorNeeded();
}

void Tamagotchi::ReInit(std::shared_ptr<core::AdditionalDollData> care) {
    // Init comes first, as in the lines below the cloud and the bar are already used. The record
    // must not be null, since it is dereferenced at once.
    Init();
    additionalDollData = std::move(care);
    currentHungerValue = CalculateCurrentHunger(*additionalDollData);
    // Each pet turned to gets its own single refusal.
    refusedToEat = false;
    hungerBar->Reset(currentHungerValue);
    CheckCloudShow();
}

void Tamagotchi::CheckCloudShow() {
    cloudImageHunger->SetSprite(GetRequiredMoodSprite(currentHungerValue));
    hungerBar->ShowDiamond(CanGetDiamond());
    if (hungerBar->IsOpaque()) {
        HideHungerBarIfRequired(BAR_LINGER_SECONDS);
    } else {
        // The countdown to hiding starts only once the bar is fully visible.
        hungerBar->FadeIn([this] { HideHungerBarIfRequired(BAR_LINGER_SECONDS); });
    }
}

void Tamagotchi::HideHungerBarIfRequired(float delay) {
    // The bar stays while a diamond can be earned or hunger is 50 or less, so that the player sees
    // a reason to feed.
    if (!CanGetDiamond() && currentHungerValue > CONTENT_HUNGER) {
        hungerBar->FadeOut(delay);
    }
}

bool Tamagotchi::CanGetDiamond() const {
    // The cooldown is 14400 seconds, four hours, and must be exceeded, not just reached.
    return additionalDollData && Now() > additionalDollData->lastDiamondGetForFeedPetTime + GET_DIAMOND_COOLDOWN;
}

bool Tamagotchi::FeedEnabled() {
    if (!additionalDollData) {
        return false;
    }
    currentHungerValue = CalculateCurrentHunger(*additionalDollData);
    // Below 99 the pet eats and the flag is left alone. From 99 up, the first call returns the old
    // false and sets the flag, and later calls return true until ReInit clears it.
    return currentHungerValue < REFUSING_HUNGER || std::exchange(refusedToEat, true);
}

void Tamagotchi::Feed(int amount) {
    if (!additionalDollData) {
        return;
    }
    previoustHungerValue = CalculateCurrentHunger(*additionalDollData);
    // Feeding 30 at hunger 80 gives 100, not 110.
    currentHungerValue = std::min(previoustHungerValue + static_cast<float>(amount), FULL_HUNGER);
    // Value and time must change together: with the old time, the hunger lost before this meal
    // would be subtracted again.
    additionalDollData->lastHungerValue = currentHungerValue;
    additionalDollData->lastHungerTimeCheck = Now();
    Game().Save();

    StartWhileEnabled(PlayFeedReaction());
    // The diamond waits for the bar to finish filling.
    hungerBar->Fill(previoustHungerValue, currentHungerValue, [this] { PayDiamondIfFull(); });
    CheckCloudShow();
}

engine::Routine Tamagotchi::PlayFeedReaction() {
    // Dropped food is already at the pet; tapped food needs the time of its flight before the
    // munching starts.
    co_await engine::Seconds(dressup::FeatureItemButton::LastWasDrag ? 0 : FOOD_FLIGHT_SECONDS);
    Game().audioManager->PlayPetFeeding();
    eatingAnimation->Run();
    swellOnClick->PlayAnimation(MUNCH_SQUASH);
}

void Tamagotchi::PayDiamondIfFull() {
    // Checked again here because the fill ends later than the feeding. When two fills end one
    // after the other, the first stamps the time and the second pays nothing. It also guards the
    // record used below.
    if (!CanGetDiamond() || currentHungerValue < REWARDED_HUNGER) {
        return;
    }
    PayOut(0, GET_DIAMOND_AMOUNT);
    // The stamp goes in before the save and the refresh, so the cooldown is stored and the diamond
    // mark goes out.
    additionalDollData->lastDiamondGetForFeedPetTime = Now();
    Game().Save();
    CheckCloudShow();
}

void Tamagotchi::ShowFlyingIconAnimation(dressup::FeatureItemButton& fiButton) {
    // One icon flies at a time; a new one replaces the last.
    DestroyFlyingItem();
    const engine::Node& original = fiButton.GetInnerImage()->GetNode();
    flyingItem = engine::Node::Create("flying_food", &fiButton.GetNode());
    flyingItem->SetSize(original.Size());
    flyingItem->SetPosition(original.Position());
    const auto image = flyingItem->Add<engine::Image>();
    image->SetSprite(fiButton.GetInnerImageSprite());
    image->SetKeepAspect(true);
    StartWhileEnabled(FlyToPet(flyingItem));
}

engine::Routine Tamagotchi::FlyToPet(engine::Ref<engine::Node> food) {
    const engine::Vec2 from(food->Position());
    const engine::Vec2 to = Game().mainCamera->WorldToScreen(engine::Vec2(swellOnClick->GetNode().Position()));
    const float start = engine::Time::SinceStart();
    // The node is the only thing that ends the loop, so destroying it from elsewhere stops the
    // flight as well.
    while (food) {
        // After 0.15 of the 0.3 seconds progress is 0.5, halfway to the pet.
        const float progress = (engine::Time::SinceStart() - start) / FOOD_FLIGHT_SECONDS;
        food->SetPosition(engine::Lerp(from, to, progress));
        if (progress >= 1) {
            food->Destroy();
        }
        co_await engine::FixedStep();
    }
}

void Tamagotchi::DestroyFlyingItem() {
    if (flyingItem) {
        flyingItem->Destroy();
    }
}

}  // namespace progression
