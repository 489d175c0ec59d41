/*
 * Shows the two balances as text and plays the animations that lead from an earlier balance to the
 * present one. Balance events write the text directly, whereas an animation starts from the
 * balance its caller passes in, counts in steps and finishes by reading the live balance again.
 * The public calls hand their routines to one list, so that a flying coin can stop those still
 * running before it starts. Rewards and the flying coin also raise the input block and move the
 * panel to the overlay layer until they are done.
 */
#include "dressup/economy/MoneyPanel.h"

#include "core/animation/AnimatedObject.h"
#include "core/animation/AnimationManager.h"
#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "dressup/editor/DollsGarbage.h"
#include "engine/async/Time.h"
#include "engine/data/Log.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace dressup {

using core::Game;
using engine::Routine;
using engine::Seconds;
using Keyframe = core::AnimationObjectFrame;

ENGINE_COMPONENT(MoneyPanel);

namespace {

constexpr int DEFAULT_ICONS = 5;
constexpr float ICON_INTERVAL = 0.2F;
constexpr float ICON_FLIGHT_SECONDS = 0.52F;
constexpr int COUNT_STEPS = 10;
constexpr int FLYING_COIN_STEPS = 3;
constexpr float STEP_SECONDS = 0.05F;
constexpr float FLYING_COIN_SECONDS = 0.5F;
constexpr float FLYING_COIN_FADE_START = 0.4F;
constexpr float PULSE_AMPLITUDE = 0.1F;
constexpr engine::Color SPENDING_COLOR{1, 0.8F, 0.8F, 1};

// Equal whole steps, which may fall short of the goal.
Routine Count(engine::Ref<engine::Text> counter, std::int64_t before, std::int64_t after, int steps, float interval) {
    for (int done = 0; done < steps; ++done) {
        // The division comes first and drops the remainder: from 100 to 155 in 10 steps shows 100,
        // 105 and so on up to 145. A difference of 7 gives a step of 0, so the text stands still.
        // The goal itself is not shown here, which is why the callers write the balance
        // afterwards.
        counter->SetText(std::to_string(before + (after - before) / steps * done));
        co_await Seconds(interval);
    }
}

void AnimateKeyframes(engine::Image& image, std::initializer_list<Keyframe> frames) {
    const auto animation = std::make_shared<core::AnimationObject>();
    animation->image = &image;
    animation->animatedObject = &image.GetNode();
    animation->resetInTheEnd = false;
    animation->removeIfInactive = true;
    for (const Keyframe& frame : frames) {
        animation->AddFrame(frame);
    }
    Game().animationManager->Add(animation);
}

}  // namespace

void MoneyPanel::Configure(engine::Settings& settings) {
    settings.Read("coinIconTemplate", coinIconTemplate);
    settings.Read("diamondIconTemplate", diamondIconTemplate);
}

void MoneyPanel::OnBind() {
    moneyText = Require<engine::Text>("moneyText");
    diamondText = Require<engine::Text>("diamondText");
    block = Require("block");
    Coin = Require("Coin");
    Diamond = Require("Diamond");
    flyingCoin = Require<engine::Image>("flyingCoin");
    coinAnimationContainer = Require("coinAnimationContainer");
    dustAnimation = Require<core::AnimatedObject>("dustAnimation");
}

// Early enough to hear the balances of the save as it loads.
void MoneyPanel::OnCreate() {
    Game().OnMoneyValueChanged.Subscribe(this, &MoneyPanel::UpdateMoneyText);
    Game().OnDiamondsValueChanged.Subscribe(this, &MoneyPanel::UpdateDiamondText);
    block->Require<engine::PointerListener>()->onClick.Subscribe(this, &PassTapToGarbage);
    // The resting scale, colour and place are taken here, before an animation can alter them, as
    // later resets rely on them.
    coinStartScale = Coin->LocalScale();
    moneyTextColor = moneyText->Color();
    restingParent = GetNode().Parent();
    restingIndex = GetNode().SiblingIndex();
}

void MoneyPanel::UpdateMoneyText(int coins) {
    moneyText->SetText(std::to_string(coins));
}

void MoneyPanel::UpdateDiamondText(int diamonds) {
    diamondText->SetText(std::to_string(diamonds));
}

int MoneyPanel::BalanceOf(const Counter& counter) const {
    // Any counter other than the diamond one is taken to show money.
    return counter == diamondText ? Game().Diamonds() : Game().Money();
}

void MoneyPanel::PlayGetCoinsAnimation(int before, std::optional<int> icons) {
    oldMoney = before;
    // The balance has already changed, so the text is set back to the old amount for the count to
    // start from.
    UpdateMoneyText(oldMoney);
    Play(PlayReward(coinIconTemplate, moneyText, oldMoney, icons));
}

void MoneyPanel::PlayGetDiamondsAnimation(int before, std::optional<int> icons) {
    oldDiamonds = before;
    UpdateDiamondText(oldDiamonds);
    Play(PlayReward(diamondIconTemplate, diamondText, oldDiamonds, icons));
}

Routine MoneyPanel::PlayReward(engine::Template icon, Counter counter, int before, std::optional<int> icons) {
    SetBlocking(true);
    // The goal of the count is read here, before the icons fly. A change during the flight appears
    // only with the last write of PlayCoinIncreaseAnimation.
    co_await PlayGetCoinsAnimation(icon, counter, before, BalanceOf(counter), icons);
    SetBlocking(false);
}

Routine MoneyPanel::PlayGetCoinsAnimation(engine::Template icon, Counter counter, int before, int after,
                                          std::optional<int> icons) {
    SetActive(true);
    // The wait follows each icon, so the default 5 take 1 second, and with the flight below the
    // count starts after 1.52 seconds. With 0 icons only the flight time is waited for.
    for (int made = 0; made < icons.value_or(DEFAULT_ICONS); ++made) {
        animatedCoins.push_back(icon.Instantiate(coinAnimationContainer));
        animatedCoins.back()->SetSiblingIndex(0);
        co_await Seconds(ICON_INTERVAL);
    }
    co_await Seconds(ICON_FLIGHT_SECONDS);
    // The icons go together, once the last one has had time to arrive.
    DestroyIcons();
    co_await PlayCoinIncreaseAnimation(counter, before, after, COUNT_STEPS, STEP_SECONDS);
}

Routine MoneyPanel::PlayCoinIncreaseAnimation(Counter counter, int before, int after, int steps, float interval) {
    Game().audioManager->PlayCoin();
    co_await Count(counter, before, after, steps, interval);
    co_await Seconds(interval);
    // Reads the balance anew, which makes up for the remainder Count drops and for changes made
    // meanwhile.
    counter->SetText(std::to_string(BalanceOf(counter)));
}

void MoneyPanel::PlayCoinsDecreaseAnimation(int before) {
    oldMoney = before;
    Play(PlayCoinDecreaseAnimation(moneyText, oldMoney, COUNT_STEPS, STEP_SECONDS));
}

Routine MoneyPanel::PlayCoinDecreaseAnimation(Counter counter, int before, int steps, float interval) {
    SetActive(true);
    Game().audioManager->PlayCoin();
    counter->SetColor(SPENDING_COLOR);
    // A fall gives negative steps: from 100 to 40 the text shows 100, 94 and so on down to 46, and
    // the last line of the routine writes 40.
    co_await Count(counter, before, Game().Money(), steps, interval);
    counter->SetColor(moneyTextColor);
    co_await Seconds(interval);
    UpdateMoneyText(Game().Money());
}

void MoneyPanel::PlayCoinPulsation(float duration, int pulses) {
    Play(PlayCoinPulsation1(duration, pulses, PULSE_AMPLITUDE));
}

Routine MoneyPanel::PlayCoinPulsation1(float duration, int pulses, float amplitude) {
    const float start = engine::Time::SinceStart();
    // A duration of 0 skips the loop, and with it the division.
    while (engine::Time::SinceStart() < start + duration) {
        const float pulsesDone = (engine::Time::SinceStart() - start) / duration * static_cast<float>(pulses);
        // The absolute value makes each half wave one pulse. With 2 pulses in 0.5 seconds the
        // peaks come at 0.125 and 0.375 seconds.
        const float swell = amplitude * std::abs(std::sin(engine::PI * pulsesDone));
        // Built on the resting scale and not the current one, so overlapping pulsations cannot add
        // up.
        Coin->SetLocalScale(coinStartScale + engine::Vec3(swell, swell, 0));
        co_await engine::NextFrame();
    }
    Coin->SetLocalScale(coinStartScale);
}

void MoneyPanel::CreateFlyingCoinAnimation(const engine::Node& spot, int before) {
    // Has to come before the text is set, or a count still running would overwrite the old amount.
    StopAnimations();
    oldMoney = before;
    UpdateMoneyText(oldMoney);
    flyingCoin->GetNode().SetPosition(Game().mainCamera->WorldToScreen(engine::Vec2(spot.Position())));
    Play(PlayFlyingCoinAnimation(oldMoney));
}

Routine MoneyPanel::PlayFlyingCoinAnimation(int before) {
    // Raised before the launch, because this moves the panel to another parent and the launch then
    // measures where the coin starts and lands.
    SetBlocking(true);
    dustAnimation->GetNode().SetPosition(flyingCoin->GetNode().Position());
    dustAnimation->Run();
    LaunchFlyingCoin();
    // As long as the keyframes last, so the count begins when the coin arrives.
    co_await Seconds(FLYING_COIN_SECONDS);
    co_await PlayCoinIncreaseAnimation(moneyText, before, Game().Money(), FLYING_COIN_STEPS, STEP_SECONDS);
    engine::Log("[DGarbage] flyingCoin.SetActive(false)");
    flyingCoin->SetActive(false);
    SetBlocking(false);
}

void MoneyPanel::LaunchFlyingCoin() {
    flyingCoin->SetActive(true);
    const engine::Vec3 from = flyingCoin->GetNode().LocalPosition();
    // Keyframes work in the space of the coin's parent, so the counter's position is converted
    // into it.
    const engine::Vec2 to = flyingCoin->GetNode().Parent()->WorldToLocal(engine::Vec2(Coin->Position()));
    Keyframe arrival = Keyframe::CreatePositionObjectFrame(FLYING_COIN_SECONDS, to.x, to.y, 0);
    arrival.easeType = Keyframe::ANIMATION_QUART;

    // Every keyframe sets a colour, so the fade comes second and has the last word.
    AnimateKeyframes(*flyingCoin, {Keyframe::CreatePositionObjectFrame(0, from.x, from.y, from.z), arrival});
    AnimateKeyframes(*flyingCoin, {Keyframe::CreateColorObjectFrame(0, 1, 1, 1, 1),
                                   Keyframe::CreateColorObjectFrame(FLYING_COIN_FADE_START, 1, 1, 1, 1),
                                   Keyframe::CreateColorObjectFrame(FLYING_COIN_SECONDS, 1, 1, 1, 0)});
}

void MoneyPanel::Play(Routine routine) {
    // Finished routines are dropped here to keep the list short. Running ones carry on, so
    // animations may overlap.
    std::erase_if(animations, [](const auto& animation) { return !animation.IsRunning(); });
    animations.push_back(StartRoutine(std::move(routine)));
}

// Stopped routines skip their own closing lines, so this restores what they would have: icons,
// colour, scale and the diamond text. The money text and the block are left to the caller, whose
// next routine sets both.
void MoneyPanel::StopAnimations() {
    for (const auto& animation : std::exchange(animations, {})) {
        animation.Stop();
    }
    DestroyIcons();
    moneyText->SetColor(moneyTextColor);
    Coin->SetLocalScale(coinStartScale);
    UpdateDiamondText(Game().Diamonds());
}

void MoneyPanel::DestroyIcons() {
    // The list is emptied first, so a second call finds nothing to destroy.
    for (const auto& icon : std::exchange(animatedCoins, {})) {
        icon->Destroy();
    }
}

// A reward is mostly paid by a window, which would hide the counters.
void MoneyPanel::SetBlocking(bool blocking) {
    block->SetActive(blocking);
    if (blocking) {
        GetNode().SetParent(Game().canvasRectTransform->Require("Overlays"));
    } else {
        GetNode().SetParent(restingParent);
        // The index counts among the siblings of the resting parent, so the parent has to be
        // restored first.
        GetNode().SetSiblingIndex(restingIndex);
    }
}

// Tidying up need not wait for each coin to land.
void MoneyPanel::PassTapToGarbage(const engine::PointerEvent& event) {
    // The block takes the taps while it is up. One that lands on garbage is handed on, and others
    // end here.
    if (const auto hit = engine::HitTestWorld(event.position); hit && hit->Get<DollsGarbage>()) {
        hit->Get<DollsGarbage>()->OnPointerClick(event);
    }
}

}  // namespace dressup
