#pragma once

#include <functional>
#include <vector>

#include "engine/async/Tween.h"
#include "engine/ui/ScrollView.h"

namespace core {
class HideInAWhile;
}  // namespace core

namespace engine {
class Image;
}  // namespace engine

namespace dressup {

// Scrolls the cabinet. While it moves, it offers for a moment a button to whichever end is far away. Each button
// comes with the band that it sits on, which the shelves slide under, so it never hides what stands on them.
//
// Layout: "animationDuration" (seconds for the whole range), "animationEase", and those of ScrollView. Children
// "scrollToTopBand" and "scrollToBottomBand" hide themselves in a while and hold "scrollToTopButton" and
// "scrollToBottomButton".
class CabinetScrollView final : public engine::ScrollView {
public:
    void OnScrollToTopClick();
    void OnScrollToBottomClick();

    // A target is a normalised position: 1 is the top. A new move, or a drag, ends the one before.
    engine::Tween CreateMove(float target);
    void Animate(float target, std::function<void()> onComplete);
    void KillCurrentAnim();
    engine::Routine AnimateAsync(float target);
    engine::Routine ScrollToTopAsync() { return AnimateAsync(TOP); }
    engine::Routine ScrollToBottomAsync() { return AnimateAsync(BOTTOM); }

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnWheel(const engine::PointerEvent& event) override;

private:
    static constexpr float TOP = 1;
    static constexpr float BOTTOM = 0;

    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;
    void OnLayout() override;
    void UpdateButtonsView();
    bool YieldToPlayer();

    float animationDuration = 1;
    engine::Ease animationEase = engine::Ease::InOutSine;
    // The bands, each with its button.
    engine::Ref<core::HideInAWhile> scrollToTopButtonImage;
    engine::Ref<core::HideInAWhile> scrollToBottomButtonImage;
    std::vector<engine::Ref<engine::Image>> buttonPictures;
    engine::Tween currentAnim;
    float _lastYValue = 0;
};

}  // namespace dressup
