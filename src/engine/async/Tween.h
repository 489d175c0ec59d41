#pragma once

#include <functional>
#include <memory>

#include "engine/async/Ease.h"
#include "engine/async/Routine.h"
#include "engine/data/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Node;
struct TweenState;

// A handle to a change that plays over time. A tween plays by itself from the moment it is made, reads its starting
// value when it first moves, and ends silently with its owner. Dropping the handle leaves it playing; awaiting it
// waits until it has completed or was killed. The default easing is OutQuad.
//
//     co_await Sequence(this).Append(TweenScale(icon, 1.2F, 0.1F)).Append(TweenScale(icon, 1, 0.2F));
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    // Calls `apply` with the eased progress, and `begin` once before the first such call.
    Tween(Owner owner, float seconds, std::function<void(float)> apply, std::function<void()> begin = {});

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // With yoyo, every second round plays backwards. A sequence only repeats forwards.
    Tween SetLoops(int rounds, bool yoyo = false) const;
    // The action runs on behalf of the given owner, since a tween's own owner is usually the node that it moves.
    Tween OnComplete(Owner owner, std::function<void()> action) const;

    bool IsPlaying() const;
    // With `complete`, it first jumps to its end and runs its completion action.
    void Kill(bool complete = false) const;
    // Kills what that object owns.
    static void KillAll(const Owner& owner, bool complete = false);

    Wait operator co_await() const;

protected:
    std::shared_ptr<TweenState> state;

private:
    friend class Scene;
    friend class Sequence;

    static void AdvanceAll();
    static void KillAll();
};

// Tweens, pauses and calls on one time line. A tween that is put into a sequence no longer plays by itself.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    Sequence Append(const Tween& tween) const;
    Sequence Join(const Tween& tween) const;  // Starts together with the last appended one.
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;

private:
    void Insert(float time, const Tween& tween) const;
};

// Moves any value that can be scaled and added.
template <class T>
Tween TweenValue(Owner owner, T from, T to, float seconds, std::function<void(std::type_identity_t<T>)> set) {
    return {std::move(owner), seconds, [from, to, set](float t) { set(from * (1 - t) + to * t); }};
}

// Each of these is owned by its node.
Tween TweenPosition(Ref<Node> node, Vec3 to, float seconds);
Tween TweenLocalPosition(Ref<Node> node, Vec3 to, float seconds);
Tween TweenAnchoredPosition(Ref<Node> node, Vec2 to, float seconds);
Tween TweenScale(Ref<Node> node, Vec3 to, float seconds);
Tween TweenScale(Ref<Node> node, float to, float seconds);
Tween TweenRotation(Ref<Node> node, float toLocalDegrees, float seconds);

// Moves a property of any object from its value at the start: TweenProperty(bar, &Image::Fill, &Image::SetFill, ...).
template <class Target, class Getter, class Setter, class T>
Tween TweenProperty(Ref<Target> target, Getter get, Setter set, T to, float seconds) {
    const auto from = std::make_shared<T>();
    return {&*target, seconds, [=](float t) { std::invoke(set, *target, *from * (1 - t) + to * t); },
            [=] { *from = std::invoke(get, *target); }};
}

// Fades anything that has Alpha and SetAlpha: a graphic, a sprite renderer or a canvas group.
template <class Target>
Tween TweenAlpha(Ref<Target> target, float to, float seconds) {
    return TweenProperty(target, &Target::Alpha, &Target::SetAlpha, to, seconds);
}

}  // namespace engine
