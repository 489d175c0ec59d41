#pragma once

#include "engine/async/Event.h"
#include "engine/input/HitArea.h"
#include "engine/input/Pointer.h"

namespace engine {

// Moves the node "content" within that node's parent, the viewport, by dragging or by the wheel. It slides on after
// a drag and springs back from beyond its ends. Content smaller than the viewport rests at the top or the left.
// Others may move or resize the content at any time. It clips nothing: give the viewport a RectMask.
//
// Layout: "horizontal" (false), "vertical" (true), "inertia" (true), "elastic" (true), "decelerationRate" (the share
// of the speed left after a second), and those of HitArea. A subclass that overrides a hook calls this class's too.
class ScrollView : public HitArea,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IWheelHandler {
public:
    // With the normalised position, at most once a frame, whenever the content has moved or changed size.
    Event<Vec2> onValueChanged;

    Ref<Node> Content() const { return content; }
    Ref<Node> Viewport() const { return content->Parent(); }

    // 0 is the left or the bottom end and 1 the right or the top; beyond an end it leaves that range.
    Vec2 NormalizedPosition() const;
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }

    // Of the content, in the viewport's units a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void Configure(Settings& settings) override;
    void OnBind() override;
    void OnLayout() override;
    void OnDisable() override;

private:
    // The content's anchored positions at normalised 0 and 1 along an axis.
    struct Travel {
        float atZero;
        float atOne;

        float Nearest(float position) const { return Clamp(position, atOne, atZero); }
    };

    Travel TravelOf(int axis) const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void MoveContent(int axis, float position);
    void SetNormalized(int axis, float value);
    void Slide(int axis);
    void StopUnderFinger();

    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;
    float decelerationRate = 0.135F;

    bool dragging = false;
    Vec2 grabPointer;
    Vec2 grabPosition;
    Vec2 velocity;
    Vec2 lastPosition;
    Vec2 lastContentSize;
    Vec2 lastViewportSize;
};

}  // namespace engine
