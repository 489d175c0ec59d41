#pragma once

#include "engine/ui/ScrollView.h"

namespace core {

// A scroll view that tells of its drags, each after it has handled it.
class ScrollRectWithDelegates final : public engine::ScrollView {
public:
    engine::Event<const engine::PointerEvent&> OnBeginDragEvent;
    engine::Event<const engine::PointerEvent&> OnDragEvent;
    engine::Event<const engine::PointerEvent&> OnEndDragEvent;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
};

}  // namespace core
