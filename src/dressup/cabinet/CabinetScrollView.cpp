/*
 * Adds two things to the base scroll view: shortcut buttons to either end, and an animated scroll
 * that gives way to the player. Each reported change of position reaches UpdateButtonsView, which
 * decides from the distances left which button to offer. The moves to a target go through
 * CreateMove, which keeps its tween in currentAnim, so that a later move or the player's drag or
 * wheel can end it.
 */
#include "dressup/cabinet/CabinetScrollView.h"

#include <algorithm>
#include <iterator>

#include "core/audio/AudioManager.h"
#include "core/behaviours/HideInAWhile.h"
#include "core/game/GManager.h"
#include "engine/render/Painter.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace dressup {

ENGINE_COMPONENT(CabinetScrollView);

namespace {

constexpr float SMALLEST_MOVE = 0.01F;
constexpr float NEAR_AN_END = 400;

// Distances are in content units. With content 2000 high, a viewport of 800 and y at 300, the top
// is 300 away, so its button is hidden, while the bottom is 2000 - 800 - 300 = 900 away, so its
// button starts its while again.
void Offer(core::HideInAWhile& button, float distanceToEnd) {
    if (distanceToEnd < NEAR_AN_END) {
        button.SetActive(false);
    } else {
        button.Restart();
    }
}

}  // namespace

void CabinetScrollView::Configure(engine::Settings& settings) {
    ScrollView::Configure(settings);
    settings.Read("animationDuration", animationDuration);
    settings.Read("animationEase", animationEase);
}

void CabinetScrollView::OnBind() {
    ScrollView::OnBind();
    scrollToTopButtonImage = Require<core::HideInAWhile>("scrollToTopBand");
    scrollToBottomButtonImage = Require<core::HideInAWhile>("scrollToBottomBand");
    for (const auto& button : {scrollToTopButtonImage, scrollToBottomButtonImage}) {
        std::ranges::copy(button->GetNode().GetAllInChildren<engine::Image>(), std::back_inserter(buttonPictures));
    }
}

void CabinetScrollView::OnCreate() {
    onValueChanged.Subscribe(this, [this](engine::Vec2 /*position*/) { UpdateButtonsView(); });
    Require<engine::Button>("scrollToTopButton")->onClick.Subscribe(this, &CabinetScrollView::OnScrollToTopClick);
    Require<engine::Button>("scrollToBottomButton")->onClick.Subscribe(this, &CabinetScrollView::OnScrollToBottomClick);
}

// The buttons and their bands pop up at the first move of a drag, which must not wait for their pictures.
void CabinetScrollView::OnLayout() {
    ScrollView::OnLayout();
    for (const auto& picture : buttonPictures) {
        if (!picture->GetNode().ActiveInHierarchy()) {
            engine::Painter::Expect(picture->GetSprite(), picture->GetNode().WorldRect().Size());
        }
    }
}

void CabinetScrollView::UpdateButtonsView() {
    const float y = Content()->AnchoredPosition().y;
    // The new y is stored even when the step is too small, so a step is measured from the last
    // call and not from the last one that counted.
    if (std::abs(y - std::exchange(_lastYValue, y)) < SMALLEST_MOVE) {
        return;
    }
    Offer(*scrollToTopButtonImage, y);
    // Negative when the content is shorter than the viewport, which hides the button as well.
    Offer(*scrollToBottomButtonImage, Content()->Size().y - Viewport()->Size().y - y);
}

void CabinetScrollView::OnScrollToTopClick() {
    core::Game().audioManager->PlayPop();
    Animate(TOP, [this] { scrollToTopButtonImage->SetActive(false); });
}

void CabinetScrollView::OnScrollToBottomClick() {
    core::Game().audioManager->PlayPop();
    Animate(BOTTOM, [this] { scrollToBottomButtonImage->SetActive(false); });
}

engine::Tween CabinetScrollView::CreateMove(float target) {
    // Must come before the position is read and the new tween is made, or two tweens would write
    // the position in turn.
    KillCurrentAnim();
    const float from = VerticalNormalizedPosition();
    // The time shrinks with the distance: with a duration of 1, going from 0.25 to 1 takes 0.75
    // seconds.
    currentAnim = engine::TweenValue(this, from, target, animationDuration * std::abs(target - from),
                                     [this](float position) { SetVerticalNormalizedPosition(position); });
    return currentAnim.SetEase(animationEase);
}

void CabinetScrollView::Animate(float target, std::function<void()> onComplete) {
    const engine::Tween move = CreateMove(target);
    if (onComplete) {
        move.OnComplete(this, std::move(onComplete));
    }
}

engine::Routine CabinetScrollView::AnimateAsync(float target) {
    co_await CreateMove(target);
}

void CabinetScrollView::KillCurrentAnim() {
    std::exchange(currentAnim, {}).Kill();
}

// False under the input lock.
bool CabinetScrollView::YieldToPlayer() {
    if (core::Game().Frozen()) {
        return false;
    }
    // Not reached under the lock, so a scroll that the game started runs on undisturbed.
    KillCurrentAnim();
    return true;
}

void CabinetScrollView::OnBeginDrag(const engine::PointerEvent& event) {
    if (YieldToPlayer()) {
        ScrollView::OnBeginDrag(event);
    }
}

void CabinetScrollView::OnDrag(const engine::PointerEvent& event) {
    if (YieldToPlayer()) {
        ScrollView::OnDrag(event);
    }
}

void CabinetScrollView::OnWheel(const engine::PointerEvent& event) {
    if (YieldToPlayer()) {
        ScrollView::OnWheel(event);
    }
}

}  // namespace dressup
