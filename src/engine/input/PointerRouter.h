#pragma once

#include <vector>

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace engine {

// Turns what the pointer does into the messages of Pointer.h. Input owns the one router.
class PointerRouter {
public:
    void Move(Vec2 position);
    void Press(Vec2 position);
    void Release(Vec2 position);
    void Wheel(Vec2 notches);
    void Leave();
    void Cancel();

    Vec2 Position() const { return event.position; }
    bool IsHeld() const { return held; }
    bool IsDragging() const { return event.dragging; }

private:
    // A node, and those of its components that handled a kind of message when it was chosen.
    struct Receiver {
        Ref<Node> node;
        std::vector<Ref<Component>> handlers;
    };
    enum class Reach { Active, AlsoHidden };

    static Receiver Find(Ref<Node> hit, PointerRole role);
    template <class Handler>
    void Send(Receiver receiver, void (Handler::*message)(const PointerEvent&), Reach reach = Reach::Active) const;

    void Hover(Ref<Node> hit);
    void BeginDrag();
    void EndPress(bool clicked);

    PointerEvent event;
    bool held = false;
    Receiver hover;
    Receiver up;
    Receiver click;
    Receiver drag;
};

}  // namespace engine
