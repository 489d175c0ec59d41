/*
 * Turns raw moves, presses and releases into the messages that components receive. Press fixes the
 * receivers of up, click and drag for the whole press; Move may turn it into a drag, and EndPress
 * finishes it for both Release and Cancel. Handlers may call back into the router, so receivers
 * are taken out of the state before the messages that end a press go out.
 */
#include "engine/input/PointerRouter.h"

#include <utility>

#include "engine/input/HitTest.h"
#include "engine/scene/Guard.h"

namespace engine {

PointerRouter::Receiver PointerRouter::Find(Ref<Node> hit, PointerRole role) {
    Receiver receiver{FindPointerHandler(std::move(hit), role), {}};
    if (receiver.node) {
        for (const auto& component : receiver.node->OwnedComponents()) {
            if (HandlesPointer(*component, role)) receiver.handlers.emplace_back(component.get());
        }
    }
    return receiver;
}

// Works on copies, since a handler may cancel the press.
template <class Handler>
void PointerRouter::Send(Receiver receiver, void (Handler::*message)(const PointerEvent&), Reach reach) const {
    const PointerEvent report = event;
    for (const Ref<Component>& component : receiver.handlers) {
        // A role can cover several interfaces: a component found for Drag may implement only
        // IDragHandler, and the cast then skips it for the begin and end messages.
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && (reach == Reach::AlsoHidden || component->IsActiveAndEnabled())) {
            Guarded([&] { (handler->*message)(report); });
        }
    }
}

void PointerRouter::Move(Vec2 position) {
    event.delta = position - event.position;
    event.position = position;
    if (!event.dragging) {
        Hover(HitTest(position));
        // Measured from where the press began, not from the last report, so slow movement adds up.
        // Exactly 10 pixels is not yet a drag.
        if (drag.node && Distance(position, event.pressPosition) > DRAG_THRESHOLD) BeginDrag();
    }
    if (event.dragging && event.delta != Vec2()) Send(drag, &IDragHandler::OnDrag);
}

void PointerRouter::Press(Vec2 position) {
    Cancel();
    Move(position);
    held = true;
    event.delta = {};
    event.pressPosition = position;
    event.pressed = event.hit;
    // Found before down is sent, so that if a down handler cancels the press, the up still
    // arrives.
    up = Find(event.hit, PointerRole::Up);
    click = Find(event.hit, PointerRole::Click);
    drag = Find(event.hit, PointerRole::Drag);
    Send(Find(event.hit, PointerRole::Down), &IPointerDownHandler::OnPointerDown);
}

void PointerRouter::Release(Vec2 position) {
    if (position != event.position) Move(position);
    if (!held) return;
    event.hit = HitTest(position);
    EndPress(click.node && FindPointerHandler(event.hit, PointerRole::Click) == click.node);
    Hover(HitTest(position));
}

void PointerRouter::Wheel(Vec2 notches) {
    event.wheel = notches;
    Send(Find(HitTest(event.position), PointerRole::Wheel), &IWheelHandler::OnWheel);
    event.wheel = {};
}

void PointerRouter::Leave() {
    Hover({});
}

void PointerRouter::Cancel() {
    if (!held) return;
    event.cancelled = true;
    EndPress(false);
    event.cancelled = false;
}

void PointerRouter::Hover(Ref<Node> hit) {
    event.hit = hit;
    const Receiver entered = Find(hit, PointerRole::Hover);
    // Moving between children of one hover node changes the hit but sends nothing.
    if (entered.node == hover.node) return;
    Send(std::exchange(hover, entered), &IPointerExitHandler::OnPointerExit, Reach::AlsoHidden);
    Send(entered, &IPointerEnterHandler::OnPointerEnter);
}

void PointerRouter::BeginDrag() {
    if (!drag.node->ActiveInHierarchy()) return;
    event.dragging = true;
    if (click.node != drag.node) click = {};
    // Taking `up` out here keeps EndPress from sending it a second time.
    const Receiver released = up.node != drag.node ? std::exchange(up, {}) : Receiver{};
    Send(drag, &IBeginDragHandler::OnBeginDrag);
    Send(released, &IPointerUpHandler::OnPointerUp, Reach::AlsoHidden);
}

void PointerRouter::EndPress(bool clicked) {
    // With `held` and the receivers cleared first, a handler that calls Cancel from here finds no
    // press left to end.
    held = false;
    const Receiver tapped = std::exchange(click, {});
    const Receiver dragged = std::exchange(drag, {});
    Send(std::exchange(up, {}), &IPointerUpHandler::OnPointerUp, Reach::AlsoHidden);
    if (clicked) Send(tapped, &IPointerClickHandler::OnPointerClick);
    if (event.dragging) Send(dragged, &IEndDragHandler::OnEndDrag, Reach::AlsoHidden);
    event.dragging = false;
    event.pressed = {};
}

}  // namespace engine
