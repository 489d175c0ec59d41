#pragma once

#include <functional>

#include "engine/async/Tween.h"
#include "engine/ui/ScrollView.h"

namespace core {

// Glides a scroll view to a place, with its own inertia held back meanwhile. The tween and its completion action,
// which may be empty, belong to the view.
class ScrollRectExtension {
public:
    // The target is the content's anchored position, kept between 0 and what the viewport cannot show of it.
    static engine::Tween MoveTo(engine::Ref<engine::ScrollView> view, bool vertical, float target, float seconds,
                                std::function<void()> onComplete, engine::Ease ease);

    static engine::Tween MoveToNormalized(engine::Ref<engine::ScrollView> view, bool vertical, float target,
                                          float seconds, std::function<void()> onComplete, engine::Ease ease);
};

}  // namespace core
