/*
 * Queues input as closures and runs them in order in Dispatch, so handlers are called at one point
 * of the frame and not whenever a window event comes in. Pointer actions go to the router, key and
 * text actions to the current text entry if there is one. The per-frame flags are set while the
 * queue runs and last until the next Dispatch at the latest.
 */
#include "engine/input/Input.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input/HitTest.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/TextEntry.h"

namespace engine {
namespace {

struct State {
    PointerRouter router;
    std::vector<std::function<void()>> queue;
    bool queueEndsInMove = false;
    bool pressed = false;
    bool back = false;
} state;

void Post(std::function<void()> action) {
    state.queue.push_back(std::move(action));
    // Anything but a move ends the run, so in move, press, move both moves are kept.
    state.queueEndsInMove = false;
}

void PressKey(Key key) {
    const std::shared_ptr<TextEntry> entry = TextEntry::Current();
    if (!entry) {
        state.back = state.back || key == Key::Back;
    } else if (key == Key::Back) {
        entry->Cancel();
    } else if (key == Key::Enter) {
        entry->Finish();
    } else {
        entry->Backspace();
    }
}

}  // namespace

Vec2 Input::PointerPosition() {
    return state.router.Position();
}

bool Input::PointerHeld() {
    return state.router.IsHeld();
}

bool Input::PointerPressed() {
    return state.pressed;
}

bool Input::PointerDragging() {
    return state.router.IsDragging();
}

bool Input::BackPressed() {
    return state.back;
}

bool Input::ConsumeBack() {
    return std::exchange(state.back, false);
}

void Input::CancelPress() {
    state.router.Cancel();
}

void Input::PostMove(Vec2 position) {
    // A fast mouse reports many times a frame, and the game takes one report's movement for a frame's speed.
    if (state.queueEndsInMove) state.queue.pop_back();
    Post([position] { state.router.Move(position); });
    state.queueEndsInMove = true;
}

void Input::PostPress(Vec2 position) {
    Post([position] {
        state.pressed = true;
        state.router.Press(position);
    });
}

void Input::PostRelease(Vec2 position) {
    Post([position] { state.router.Release(position); });
}

void Input::PostLeave() {
    Post([] { state.router.Leave(); });
}

void Input::PostWheel(Vec2 notches) {
    Post([notches] { state.router.Wheel(notches); });
}

void Input::PostKey(Key key) {
    Post([key] { PressKey(key); });
}

void Input::PostText(std::string text) {
    Post([text = std::move(text)] {
        if (const auto entry = TextEntry::Current()) entry->Type(text);
    });
}

void Input::Dispatch() {
    // The move flag must go along with the queue: left set, the next PostMove would pop from an
    // empty vector.
    state.pressed = state.back = state.queueEndsInMove = false;
    // Input posted by a handler lands in the fresh queue and waits for the next Dispatch, so the
    // loop's vector does not change under it.
    for (const auto& action : std::exchange(state.queue, {})) action();
}

void Input::Reset() {
    if (const auto entry = TextEntry::Current()) entry->Cancel();
    state = {};
}

}  // namespace engine
