#pragma once

#include "engine/async/Event.h"
#include "engine/input/HitArea.h"
#include "engine/input/Pointer.h"

namespace engine {

// Raises onClick for a tap on its node's rectangle, and squashes while it is pressed.
// The squash is the node's feedback scale, so others may set or animate its local scale meanwhile.
//
// Layout: "interactable", "squash" (how much it shrinks; 0 for backdrops), and those of HitArea.
class Button : public HitArea, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Event<> onClick;

    // A button that is not interactable still swallows taps, and does not react. Its look is its owner's affair.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Configure(Settings& settings) override;
    void OnDisable() override;

private:
    Routine Spring();
    void Relax();

    bool interactable = true;
    float squash = 0.08F;
    bool pressed = false;
    bool springing = false;
};

}  // namespace engine
