/*
 * Builds tweens that carry a scroll view's content to a place on one axis. Both methods limit the
 * target to what can be reached, pair a getter with a setter for the tween, and let Finished add
 * the ease and the completion action. The lambdas capture the axis by value because the tween uses
 * them after the method has returned.
 */
#include "core/controls/ScrollRectExtension.h"

#include <algorithm>

namespace core {
namespace {

using engine::ScrollView;

engine::Tween Finished(const engine::Tween& tween, const ScrollView& view, std::function<void()> onComplete,
                       engine::Ease ease) {
    // An empty function would throw when called, so it is not registered at all.
    return onComplete ? tween.SetEase(ease).OnComplete(&view, std::move(onComplete)) : tween.SetEase(ease);
}

}  // namespace

engine::Tween ScrollRectExtension::MoveTo(engine::Ref<ScrollView> view, bool vertical, float target, float seconds,
                                          std::function<void()> onComplete, engine::Ease ease) {
    const int axis = vertical ? 1 : 0;
    // How much of the content does not fit: 900 in a viewport of 600 leaves 300, so a target of
    // 400 ends at 300.
    const float range = view->Content()->Size()[axis] - view->Viewport()->Size()[axis];
    const auto get = [axis](const ScrollView& moved) { return moved.Content()->AnchoredPosition()[axis]; };
    const auto set = [axis](ScrollView& moved, float value) {
        engine::Vec2 position = moved.Content()->AnchoredPosition();
        position[axis] = value;
        moved.Content()->SetAnchoredPosition(position);
        // Repeated at every step, so that speed the view has gained meanwhile does not pull
        // against the tween.
        moved.StopMovement();
    };
    // Content smaller than the viewport gives a negative range. The inner maximum turns it into 0,
    // since std::clamp requires that its upper limit is not below the lower one.
    const float reachable = std::clamp(target, 0.0F, std::max(range, 0.0F));
    return Finished(engine::TweenProperty(view, get, set, reachable, seconds), *view, std::move(onComplete), ease);
}

engine::Tween ScrollRectExtension::MoveToNormalized(engine::Ref<ScrollView> view, bool vertical, float target,
                                                    float seconds, std::function<void()> onComplete,
                                                    engine::Ease ease) {
    const auto get = [vertical](const ScrollView& moved) { return moved.NormalizedPosition()[vertical ? 1 : 0]; };
    const auto set = [vertical](ScrollView& moved, float value) {
        vertical ? moved.SetVerticalNormalizedPosition(value) : moved.SetHorizontalNormalizedPosition(value);
        moved.StopMovement();
    };
    // The target is a share of the scrollable way here, so its limits are 0 and 1 whatever the
    // sizes are.
    const float reachable = engine::Clamp01(target);
    return Finished(engine::TweenProperty(view, get, set, reachable, seconds), *view, std::move(onComplete), ease);
}

}  // namespace core
