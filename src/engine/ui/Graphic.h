#pragma once

#include "engine/render/Drawable.h"

namespace engine {

// Something that is drawn in its node's rectangle under a Canvas. Colour, alpha and material are Drawable's.
//
// Layout keys, beside Drawable's: "takesInput" (false).
class Graphic : public Drawable {
public:
    // Whether the pointer stops at its rectangle, however transparent it is.
    bool TakesInput() const { return takesInput; }

    // The size that its content asks for, in canvas units.
    virtual Vec2 PreferredSize() const = 0;

protected:
    void Configure(Settings& settings) override;

private:
    bool takesInput = false;
};

}  // namespace engine
