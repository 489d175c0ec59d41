/*
 * Turns drags and wheel turns into anchored positions of the content, and moves it on by itself in
 * between. TravelOf gives the two end positions of an axis, from which the handlers and Slide
 * work, and MoveContent writes the result. OnLayout either measures the velocity of a running drag
 * or lets Slide use it up, then compares position and sizes with the last frame's to raise the
 * event.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/async/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Settings.h"

namespace engine {

ENGINE_COMPONENT(ScrollView);

namespace {

constexpr float STILL = 4;              // Units a second.
constexpr float SETTLED = 0.01F;        // Units.
constexpr float SNAP_DISTANCE = 0.5F;   // Units.
constexpr float SPEED_TRACKING = 0.4F;  // The share of a frame's speed that goes into the velocity.
constexpr float RETURN_SHARE = 0.18F;   // Of the way back, each frame.
constexpr float BRAKING_BEYOND_END = 0.6F;
constexpr float RUBBER = 0.55F;
constexpr float WHEEL_STEP = 120;

// Gives way less and less, and never as far as the viewport is long.
float Stretched(float excess, float viewportLength) {
    if (viewportLength <= 0) return 0;
    // With a viewport 550 long, 100 too far shows as 50 and 1000 too far as 275.
    return Sign(excess) * viewportLength * (1 - 1 / (std::abs(excess) * RUBBER / viewportLength + 1));
}

}  // namespace

void ScrollView::Configure(Settings& settings) {
    HitArea::Configure(settings);
    settings.Read("horizontal", horizontal);
    settings.Read("vertical", vertical);
    settings.Read("inertia", inertia);
    settings.Read("elastic", elastic);
    settings.Read("decelerationRate", decelerationRate);
}

void ScrollView::OnBind() {
    content = Require("content");
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

ScrollView::Travel ScrollView::TravelOf(int axis) const {
    const Rect view = Viewport()->LocalRect();
    const Rect own = content->LocalRect();
    // This is what the anchors add to the position; taking it off makes the ends comparable with
    // AnchoredPosition.
    const float anchor = content->LocalPosition()[axis] - content->AnchoredPosition()[axis];
    const float scale = content->LocalScale()[axis];
    // For a view from 0 to 100 and unscaled content from 0 to 300 with no anchor offset, atZero is
    // 0 and atOne is -200.
    const Travel travel{view.Min()[axis] - own.Min()[axis] * scale - anchor,
                        view.Max()[axis] - own.Max()[axis] * scale - anchor};
    if (travel.atZero - travel.atOne > SETTLED) return travel;
    // Content that fits gets one resting place for both ends, so Nearest always leads there: the
    // left edges meet on axis 0, the top edges on axis 1.
    const float rest = axis == 0 ? travel.atZero : travel.atOne;
    return {rest, rest};
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position{0, 1};
    for (const int axis : {0, 1}) {
        const Travel travel = TravelOf(axis);
        if (travel.atZero != travel.atOne) {
            position[axis] = (travel.atZero - content->AnchoredPosition()[axis]) / (travel.atZero - travel.atOne);
        }
    }
    return position;
}

void ScrollView::SetNormalized(int axis, float value) {
    const Travel travel = TravelOf(axis);
    MoveContent(axis, LerpUnclamped(travel.atZero, travel.atOne, value));
    velocity[axis] = 0;
}

void ScrollView::MoveContent(int axis, float position) {
    Vec2 moved = content->AnchoredPosition();
    moved[axis] = position;
    content->SetAnchoredPosition(moved);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    // The pointer's place before this event's movement, so that OnDrag counts that movement too.
    grabPointer = Viewport()->WorldToLocal(event.position - event.delta);
    grabPosition = content->AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    // Measured from the grab, not from the last frame, so the stretch is applied to the plain
    // distance and does not build up.
    const Vec2 wanted = grabPosition + Viewport()->WorldToLocal(event.position) - grabPointer;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float nearest = TravelOf(axis).Nearest(wanted[axis]);
        MoveContent(axis, nearest + (elastic ? Stretched(wanted[axis] - nearest, Viewport()->Size()[axis]) : 0));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (dragging) return;
    const int axis = vertical ? 1 : 0;
    const float notches = vertical ? -event.wheel.y : event.wheel.y - event.wheel.x;
    MoveContent(axis, TravelOf(axis).Nearest(content->AnchoredPosition()[axis] + notches * WHEEL_STEP));
    StopMovement();
}

void ScrollView::OnLayout() {
    StopUnderFinger();
    if (dragging) {
        // At a steady 1000 the velocity goes from rest to 400, 640 and 784; a pointer held still
        // lets it fade again before the release.
        const Vec2 speed = (content->AnchoredPosition() - lastPosition) / Time::DELTA;
        velocity = inertia ? Lerp(velocity, speed, SPEED_TRACKING) : Vec2();
    } else {
        if (horizontal) Slide(0);
        if (vertical) Slide(1);
    }

    const bool changed = content->AnchoredPosition() != lastPosition || content->Size() != lastContentSize ||
                         Viewport()->Size() != lastViewportSize;
    lastPosition = content->AnchoredPosition();
    lastContentSize = content->Size();
    lastViewportSize = Viewport()->Size();
    // The last values are already stored, so a move made by a listener is noticed in the next
    // frame.
    if (changed) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::StopUnderFinger() {
    if (Input::PointerPressed() && Viewport()->WorldRect().Contains(Input::PointerPosition())) StopMovement();
}

void ScrollView::Slide(int axis) {
    const Travel travel = TravelOf(axis);
    float& speed = velocity[axis];
    if (std::abs(speed) < STILL) speed = 0;
    float position = content->AnchoredPosition()[axis] + speed * Time::DELTA;
    const float nearest = travel.Nearest(position);
    const float excess = std::abs(position - nearest);

    if (excess <= SETTLED) {
        speed *= std::pow(decelerationRate, Time::DELTA);
    } else if (!elastic || (speed == 0 && excess < SNAP_DISTANCE)) {
        // Lerp alone would only creep towards the end, so the last half unit is jumped; inelastic
        // content stops here at once.
        position = nearest;
        speed = 0;
    } else {
        position = Lerp(position, nearest, RETURN_SHARE);
        speed *= BRAKING_BEYOND_END;
    }
    MoveContent(axis, position);
}

}  // namespace engine
