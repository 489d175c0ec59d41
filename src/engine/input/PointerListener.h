#pragma once

#include "engine/async/Event.h"
#include "engine/input/HitArea.h"
#include "engine/input/Pointer.h"

namespace engine {

// Turns a node's pointer messages into events, for a class that listens to a node other than its own. It takes only
// the kinds that someone has subscribed to; the others climb on. In the world its node needs a collider.
class PointerListener : public HitArea,
                        public IPointerFilter,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    Event<const PointerEvent&> onDown;
    Event<const PointerEvent&> onUp;
    Event<const PointerEvent&> onClick;
    Event<const PointerEvent&> onEnter;
    Event<const PointerEvent&> onExit;
    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onEndDrag;

    bool Takes(PointerRole role) const override;

    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }
};

}  // namespace engine
