/*
 * Stores the play area's size and passes on real changes only: a repeated size, or one below a
 * pixel, is ignored.
 */
#include "engine/render/Screen.h"

#include "engine/ui/Canvas.h"

namespace engine {

Event<>& Screen::OnResized() {
    static Event<> event;
    return event;
}

void Screen::Resize(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1 || (newWidth == width && newHeight == height)) {
        return;
    }
    width = newWidth;
    height = newHeight;
    Canvas::FitAll();
    OnResized().Raise();
}

}  // namespace engine
