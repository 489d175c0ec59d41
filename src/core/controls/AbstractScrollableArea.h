#pragma once

#include <cstdint>

#include "engine/input/HitArea.h"
#include "engine/input/Pointer.h"

namespace core {

// What the game's two scroll areas share. An area sits on the content, and its value is the content's anchored
// position along one axis. A drag moves it with the finger, what is pulled past a bound shows compressed, and with
// inertia it slides on and eases back. It clips nothing, and its owner sets the bounds.
//
// Layout: "minScrollPosition", "maxScrollPosition", "useInertia", "slider" (the name of a node beside the content),
// and those of HitArea: a wide "padding" lets a drag begin beyond the content.
class AbstractScrollableArea : public engine::HitArea,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IWheelHandler {
public:
    void Init();

    float Value() const { return GetNode().AnchoredPosition()[axis]; }
    bool ScrollMaxed() const { return Value() == maxScrollPosition; }
    bool ScrollMined() const { return Value() == minScrollPosition; }

    // A value beyond a bound is compressed, unless `noModification` is set.
    virtual void ScrollTo(float value, bool noModification = false);
    void Scroll(float delta, bool noModification = false) { ScrollTo(Value() + delta, noModification); }
    void ScrollToStart() { ScrollTo(minScrollPosition); }
    void ScrollToEnd() { ScrollTo(maxScrollPosition); }
    // Clamps the value and leaves the slider where it is.
    void CheckScroll();
    // Ends sliding and the return into the bounds.
    void StopMovement();
    // Slides there, or as near as the bounds allow. Without inertia it jumps.
    void GlideTo(float value);

    // Sets the maximum for a list of that many rows.
    void SetItemsNumber(int count);

    void ActivateSlider(bool used, int startPosition);
    void CheckSliderVisibility();
    void UpdateSlider();
    void SetVisibleAreaWidth(float value) { visibleArea.x = value; }

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnWheel(const engine::PointerEvent& event) override;

protected:
    static constexpr int X = 0;
    static constexpr int Y = 1;

    AbstractScrollableArea(int axis, bool useInertia, float returnSeconds)
        : axis(axis), useInertia(useInertia), returnSeconds(returnSeconds) {}

    void Configure(engine::Settings& settings) override;
    void OnCreate() override { Init(); }
    void OnUpdate() override;

    virtual bool IsHeld() const { return isDragged; }
    // The sliding speed that a movement of that many screen pixels in a frame gives.
    virtual float SpeedOf(float pixels) const = 0;

    float PixelsPerUnit() const;
    float Compressed(float value) const;
    void ScrollIntoBounds();
    void RefreshSliderVisibility();

    int axis;
    float minScrollPosition = -830;
    float maxScrollPosition = 1000;
    float speed = 0;  // A frame.
    engine::Vec2 visibleArea;

private:
    float Nearest(float value) const;
    float Expanded(float shownValue) const;
    void Place(float value);
    void CheckGoingBeyond();
    void Slide();
    void Return();

    bool useInertia;
    float returnSeconds;
    bool _initialized = false;

    std::string sliderName;
    engine::Ref<engine::Node> slider;
    bool _sliderIsNeeded = false;
    float _sliderStartPosition = 0;

    bool isDragged = false;
    float startDragPosition = 0;
    float objectStartPosition = 0;
    float lastPosition = 0;
    std::int64_t lastDragFrame = -1;

    bool returning = false;
    std::int64_t startReturningFrame = 0;
    float startReturningPosition = 0;
};

}  // namespace core
