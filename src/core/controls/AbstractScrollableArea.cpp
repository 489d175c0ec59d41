/*
 * Moves content along one axis by changing a single coordinate of its anchored position. A drag
 * remembers where it began, and each later event computes the place afresh and sends it through
 * ScrollTo, which compresses it and calls Place. Lifting the finger leaves a speed that OnUpdate
 * spends in Slide, frame by frame. Once the content stands beyond a bound, CheckGoingBeyond drops
 * the speed and records the start from which Return eases back.
 */
#include "core/controls/AbstractScrollableArea.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/logging/DebugLog.h"
#include "engine/async/Ease.h"
#include "engine/async/Time.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Canvas.h"

namespace core {
namespace {

// What is pulled past a bound shows as this factor times its square root: 100 units show as 40,
// and 16 show as 16.
constexpr float RUBBER_BAND = 4;
// The share of the speed kept from one frame to the next. A slide that starts at speed v would
// cover v / (1 - 0.9), or 10 v, if it were never cut off.
constexpr float DECELERATION = 0.9F;
constexpr float SLIDING_SPEED = 0.1F;
// A slide ends once its speed has decayed to this or less, which cuts off the long tail of tiny
// steps.
constexpr float STOPPING_SPEED = 1;
constexpr float WHEEL_SPEED = 16;
// A finger that rested this long before it was lifted throws nothing.
constexpr int RESTING_FRAMES = 6;

constexpr float ROW_HEIGHT = 112;
constexpr float LIST_MARGINS = 370;

}  // namespace

void AbstractScrollableArea::Configure(engine::Settings& settings) {
    HitArea::Configure(settings);
    settings.Read("minScrollPosition", minScrollPosition);
    settings.Read("maxScrollPosition", maxScrollPosition);
    settings.Read("useInertia", useInertia);
    settings.Read("slider", sliderName);
}

// Runs its work once, whether OnCreate or an earlier ActivateSlider gets here first. The slider
// stays hidden until its visibility is checked.
void AbstractScrollableArea::Init() {
    if (std::exchange(_initialized, true) || sliderName.empty()) return;
    slider = GetNode().Parent()->Require(sliderName);
    slider->SetActive(false);
}

// Return passes `noModification` because its values come from a place that is already compressed,
// and compressing them again would make the content jump.
void AbstractScrollableArea::ScrollTo(float value, bool noModification) {
    Place(noModification ? value : Compressed(value));
    if (_sliderIsNeeded) UpdateSlider();
}

void AbstractScrollableArea::CheckScroll() {
    Place(Nearest(Value()));
}

void AbstractScrollableArea::ScrollIntoBounds() {
    if (const float nearest = Nearest(Value()); nearest != Value()) ScrollTo(nearest);
}

void AbstractScrollableArea::StopMovement() {
    speed = 0;
    returning = false;
}

void AbstractScrollableArea::GlideTo(float value) {
    StopMovement();
    const float distance = Nearest(value) - Value();
    if (useInertia && std::abs(distance) > STOPPING_SPEED) {
        // Chosen so that the slide ends within one unit of the target and not past it. For a
        // distance of 100 the speed starts at 10.9, falls to about 0.97 after 23 frames, and the
        // steps add up to about 99.3.
        speed = distance * (1 - DECELERATION) + engine::Sign(distance) * STOPPING_SPEED * DECELERATION;
    } else {
        ScrollTo(Nearest(value));
    }
}

void AbstractScrollableArea::SetItemsNumber(int count) {
    const float listHeight = static_cast<float>(count) * ROW_HEIGHT + LIST_MARGINS;
    // With 10 rows the list is 1490 high, so a canvas 1080 high gives a maximum of 410. A list
    // that fits gets no less than the minimum, which keeps the bounds in order.
    maxScrollPosition = std::max(listHeight - engine::Canvas::Size().y, minScrollPosition);
    DebugLog::LogFormat("MaxScrollPosition: {}", maxScrollPosition);
    RefreshSliderVisibility();
}

void AbstractScrollableArea::ActivateSlider(bool used, int startPosition) {
    // An owner may call this before OnCreate, when the slider's node has not been looked up yet.
    Init();
    if (!slider) return;
    _sliderIsNeeded = used;
    _sliderStartPosition = static_cast<float>(startPosition);
    CheckSliderVisibility();
}

void AbstractScrollableArea::CheckSliderVisibility() {
    if (slider) slider->SetActive(minScrollPosition < maxScrollPosition);
}

void AbstractScrollableArea::RefreshSliderVisibility() {
    if (_sliderIsNeeded) CheckSliderVisibility();
}

void AbstractScrollableArea::UpdateSlider() {
    const float range = maxScrollPosition - minScrollPosition;
    // With no range there is nothing to scroll, and the division below would be by zero.
    if (!slider || range <= 0) return;
    const float visible = visibleArea[axis];
    // On the vertical axis the slider stops at the end of its track while the content is pulled
    // beyond a bound. On the horizontal axis it follows the shown value.
    const float value = axis == Y ? Nearest(Value()) : Value();

    engine::Vec2 size = slider->SizeDelta();
    // The slider takes the share of the window that the window takes of the content. A window of
    // 600 with a range of 300 gives 600 * 600 / 900 = 400, and the remaining 200 is the way it
    // travels. Halfway through the range it therefore stands 100 below its start position.
    size[axis] = visible * visible / (visible + range);
    slider->SetSizeDelta(size);

    engine::Vec2 position = slider->AnchoredPosition();
    position[axis] = _sliderStartPosition - (value - minScrollPosition) / range * (visible - size[axis]);
    slider->SetAnchoredPosition(position);
}

void AbstractScrollableArea::OnBeginDrag(const engine::PointerEvent& event) {
    StopMovement();
    startDragPosition = lastPosition = event.position[axis];
    // OnDrag compresses whatever it computes, so the start is kept uncompressed. Otherwise content
    // caught beyond a bound would jump at the first movement.
    objectStartPosition = Expanded(Value());
    isDragged = true;
}

void AbstractScrollableArea::OnDrag(const engine::PointerEvent& event) {
    const float position = event.position[axis];
    // A mouse reports several times a frame.
    if (std::exchange(lastDragFrame, engine::Time::Frame()) != engine::Time::Frame()) speed = 0;
    // Events of one frame add up, so movements of 3 and 5 pixels count as a speed for 8. The speed
    // left at the end is that of the last frame that had a movement.
    speed += SpeedOf(position - std::exchange(lastPosition, position));
    // Measured from the start of the drag and not from the last event, so rounding does not build
    // up and the compression applies to the whole pull.
    ScrollTo(objectStartPosition + (position - startDragPosition) / PixelsPerUnit());
}

void AbstractScrollableArea::OnEndDrag(const engine::PointerEvent& /*event*/) {
    isDragged = false;
    if (engine::Time::Frame() - lastDragFrame > RESTING_FRAMES) speed = 0;
    CheckGoingBeyond();
}

void AbstractScrollableArea::OnWheel(const engine::PointerEvent& event) {
    if (IsHeld() || returning) return;
    // A horizontal area listens to both directions of the wheel, so an ordinary wheel scrolls it
    // too.
    const float notches = axis == X ? event.wheel.y - event.wheel.x : -event.wheel.y;
    if (useInertia) {
        // Notches that follow quickly add to the speed still left from earlier ones.
        speed += notches * WHEEL_SPEED;
    } else {
        // Jumps as far as the decaying speed would have carried it: 16 / (1 - 0.9) = 160 units a
        // notch, held within the bounds.
        ScrollTo(Nearest(Value() + notches * WHEEL_SPEED / (1 - DECELERATION)));
    }
}

void AbstractScrollableArea::OnUpdate() {
    if (!useInertia || IsHeld()) return;
    // Sliding comes first because it can start a return. Return then runs in the same frame with
    // no time elapsed and leaves the content where it is.
    if (std::abs(speed) > SLIDING_SPEED) Slide();
    if (returning) Return();
}

void AbstractScrollableArea::Slide() {
    Scroll(speed);
    speed *= DECELERATION;
    if (std::abs(speed) <= STOPPING_SPEED) speed = 0;
    CheckGoingBeyond();
}

void AbstractScrollableArea::CheckGoingBeyond() {
    // Exact comparison works here, since clamping hands back a value within the bounds unchanged.
    if (Nearest(Value()) == Value()) return;
    DebugLog::LogFormat("Scrolled to {}, beyond {} and {}", Value(), minScrollPosition, maxScrollPosition);
    speed = 0;
    returning = true;
    startReturningFrame = engine::Time::Frame();
    startReturningPosition = Value();
}

void AbstractScrollableArea::Return() {
    // Time is counted in frames of a fixed length, not read from a clock.
    const float elapsed = static_cast<float>(engine::Time::Frame() - startReturningFrame) * engine::Time::DELTA;
    // Worked out anew each frame, so a bound that changes during the return is still met.
    const float target = Nearest(startReturningPosition);
    returning = elapsed < returnSeconds;
    // The last step uses exactly 1, so the content ends on the bound itself and not just short of
    // it.
    const float progress = returning ? engine::Eased(engine::Ease::OutSine, elapsed / returnSeconds) : 1;
    ScrollTo(engine::Lerp(startReturningPosition, target, progress), true);
}

float AbstractScrollableArea::PixelsPerUnit() const {
    // The anchored position is in the parent's units, so a scale of 2 turns 30 screen pixels into
    // 15 units. A scale of zero or less counts as 1, which keeps the division valid.
    const float scale = GetNode().Parent()->WorldScale()[axis];
    return scale > 0 ? scale : 1;
}

float AbstractScrollableArea::Nearest(float value) const {
    return engine::Clamp(value, minScrollPosition, maxScrollPosition);
}

float AbstractScrollableArea::Compressed(float value) const {
    const float bound = Nearest(value);
    // With a bound of 1000, a value of 1025 becomes 1000 + 4 * 5 = 1020. Within the bounds the
    // difference is 0 and the value comes back as it was.
    return bound + engine::Sign(value - bound) * RUBBER_BAND * std::sqrt(std::abs(value - bound));
}

// Undoes the compression, so that content caught beyond a bound stays under the finger.
float AbstractScrollableArea::Expanded(float shownValue) const {
    const float bound = Nearest(shownValue);
    const float root = (shownValue - bound) / RUBBER_BAND;
    // Multiplying by the absolute value squares the root but keeps its sign, so this works beyond
    // either bound: 1020 gives a root of 5 and so 1025 again.
    return bound + root * std::abs(root);
}

void AbstractScrollableArea::Place(float value) {
    engine::Vec2 position = GetNode().AnchoredPosition();
    position[axis] = value;
    GetNode().SetAnchoredPosition(position);
}

}  // namespace core
