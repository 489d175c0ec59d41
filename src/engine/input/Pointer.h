#pragma once

#include "engine/data/Math.h"
#include "engine/scene/Ref.h"

// A component takes pointer input by deriving from these interfaces as well.
//
// Each kind of message starts at the topmost hit and climbs to the nearest node that has an active handler for it;
// every such handler on that node is called. In the UI, the pointer hits the rectangle of a node that has a handler, a
// HitArea or a Graphic that takes input. In the world it hits a Collider. The UI blocks the world.
//
// A press gives down, then up, then click if it ends over the same click handler. Moving further than
// DRAG_THRESHOLD begins a drag, which reports on movement only. When one node takes both, the order is up, click,
// drag end. When another node takes the drag, up comes at once and there is no click. Up and drag end always
// arrive, also after focus was lost or the handler was hidden, and then without a click. A press that was taken away
// (focus lost, the game quit) ends cancelled: whatever a release would drop or choose, it must not.
namespace engine {

class Node;

inline constexpr float DRAG_THRESHOLD = 10;  // Screen pixels.

// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // Since the previous report.
    Vec2 wheel;  // In notches; positive is up and right.
    bool dragging = false;
    bool cancelled = false;  // Up and drag end of a press that was taken away, not let go.
    Ref<Node> hit;           // What lies topmost under the pointer. Not followed during a drag.
    Ref<Node> pressed;       // What lay there when the press began.
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Enter and exit go to one node, whether the pointer is pressed or not.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

// The three drag messages go to one node: the nearest that handles any of them.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

enum class PointerRole { Down, Up, Click, Hover, Drag, Wheel };

// Lets a handler pass for now, so that the message climbs on as if it were not there.
class IPointerFilter {
public:
    virtual ~IPointerFilter() = default;
    virtual bool Takes(PointerRole role) const = 0;
};

}  // namespace engine
