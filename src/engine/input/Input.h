#pragma once

#include <string>

#include "engine/data/Math.h"

namespace engine {

enum class Key { Back, Enter, Backspace };

// The state of the one pointer and of the back key, for code that asks every frame. Most code wants the handlers of
// Pointer.h instead. Positions are screen pixels from the bottom left.
class Input {
public:
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerPressed();  // It went down in this frame.
    static bool PointerDragging();

    // The back key (Escape) went down in this frame, and neither a text entry nor ConsumeBack has taken it.
    static bool BackPressed();
    // True for the first caller only, so that one press closes one window.
    static bool ConsumeBack();

    // Ends the press in progress as losing focus does: up and drag end arrive, cancelled, and a click does not.
    static void CancelPress();

    // How input gets in, from the window or from a script. It takes effect in order at the start of the next frame.
    static void PostMove(Vec2 position);
    static void PostPress(Vec2 position);
    static void PostRelease(Vec2 position);
    static void PostLeave();  // The pointer left the window, or the finger left the glass.
    static void PostWheel(Vec2 notches);
    static void PostKey(Key key);
    static void PostText(std::string text);

private:
    friend class Engine;

    static void Dispatch();
    static void Reset();
};

}  // namespace engine
