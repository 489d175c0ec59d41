/*
 * Plays tweens and sequences by frame count. Handles share a TweenState, and the playing list
 * keeps it alive until it ends. AdvanceAll turns each tween's frames into a time, and PlayTo turns
 * that into a round and a progress for Show. A sequence is a tween without an apply function whose
 * Show passes the time on to its parts. Parts leave the playing list, so their sequence alone
 * moves them.
 */
#include "engine/async/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace engine {

struct TweenState {
    struct Part {
        // Seconds from the start of the sequence's round.
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Owner owner = Owner::Forever();
    // The length of one round; the delay comes once, before the first.
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int rounds = 1;
    bool yoyo = false;
    std::function<void(float)> apply;
    std::function<void()> begin;
    std::function<void()> complete;
    std::vector<Part> parts;
    // Where the latest appended part starts, which is where Join puts its tween.
    float lastAppended = 0;

    int frames = 0;
    // Rounds already played through; its parity gives the direction under yoyo.
    int round = 0;
    bool nested = false;
    bool ended = false;

    bool IsPlaying() const { return !ended && owner.IsAlive(); }
    // A delay of 0.5 s and three rounds of 2 s make 6.5 s.
    float Length() const { return delay + seconds * static_cast<float>(std::max(rounds, 1)); }
    void PlayTo(float time);
    void Show(float progress);
    void Rewind();
};

namespace {

// A tween of 0.1 s ends in its sixth frame, whatever the rounding.
constexpr float TIME_TOLERANCE = 1e-4F;

// Keeps an endless tween of next to no length from playing millions of rounds in a frame.
constexpr float SHORTEST_ROUND = 1e-3F;

std::vector<std::shared_ptr<TweenState>> playing;

void Advance(TweenState& tween, float time) {
    try {
        tween.PlayTo(time);
    } catch (...) {
        tween.ended = true;
        LogCurrentException();
    }
}

}  // namespace

// Takes the time since the tween's start, delay included, rather than a step. With rounds of 1 s
// and no delay, 2.25 s means round 2 at progress 0.25.
void TweenState::PlayTo(float time) {
    if (!IsPlaying() || time + TIME_TOLERANCE < delay) {
        return;
    }
    if (begin) {
        // Taken out before the call, so it runs once, even if the tween is rewound later.
        std::exchange(begin, {})();
    }
    const bool finished = seconds <= 0 || (rounds != Tween::FOREVER && time + TIME_TOLERANCE >= Length());
    const float played = finished ? 0 : std::max(time - delay, 0.0F) / std::max(seconds, SHORTEST_ROUND);
    // Finishing stays in the last round rather than entering one more. Two yoyo rounds thus end in
    // round 1 at 1 - 1 = 0, back where they began.
    const int dueRound = finished ? std::max(rounds, 1) - 1 : static_cast<int>(played);
    for (; round < dueRound; ++round) {
        if (!parts.empty()) {
            // Plays the rest of each passed round, so that parts and callbacks near its end are
            // not skipped when a frame crosses the boundary.
            Show(1);
            Rewind();
        }
    }
    const float progress = finished ? 1 : played - std::floor(played);
    Show(yoyo && apply && round % 2 == 1 ? 1 - progress : progress);
    // Show may have killed the tween or ended its owner, and then the completion action must not
    // run.
    if (finished && IsPlaying()) {
        // Set before the action, so a Kill from inside it cannot complete the tween a second time.
        ended = true;
        if (complete) {
            complete();
        }
    }
}

void TweenState::Show(float progress) {
    if (apply) {
        apply(Eased(ease, progress));
    }
    // By index, since a callback may append to its own sequence.
    for (std::size_t index = 0; index < parts.size() && IsPlaying(); ++index) {
        // A copy, since appending may move the vector's storage while the part plays.
        const Part part = parts[index];
        // Parts get plain progress, without the sequence's ease. At 0.75 of a 2 s sequence, a part
        // that starts at 1 s is played to 0.5 s; one still to come gets a negative time.
        part.tween->PlayTo(progress * seconds - part.start);
    }
}

void TweenState::Rewind() {
    for (const Part& part : parts) {
        part.tween->ended = false;
        part.tween->round = 0;
        // Parts can be sequences themselves, so their own parts are reset as well.
        part.tween->Rewind();
    }
}

Tween::Tween(Owner owner, float seconds, std::function<void(float)> apply, std::function<void()> begin)
    : state(std::make_shared<TweenState>()) {
    state->owner = std::move(owner);
    state->seconds = std::max(seconds, 0.0F);
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    // Nothing is played yet, so setters chained onto the new tween take effect before its first
    // frame.
    playing.push_back(state);
}

Tween Tween::SetEase(Ease ease) const {
    state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int rounds, bool yoyo) const {
    state->rounds = rounds;
    state->yoyo = yoyo;
    return *this;
}

Tween Tween::OnComplete(Owner owner, std::function<void()> action) const {
    // Replaces any earlier action. This owner is checked apart from the tween's own, as the two
    // may differ.
    state->complete = [owner = std::move(owner), action = std::move(action)] {
        if (owner.IsAlive()) {
            action();
        }
    };
    return *this;
}

bool Tween::IsPlaying() const {
    return state && state->IsPlaying();
}

void Tween::Kill(bool complete) const {
    const auto killed = state;  // The completion action may assign to this very handle.
    if (!killed) {
        return;
    }
    if (complete && killed->rounds != FOREVER) {
        // Playing to the full length shows the final value and runs the completion action. A tween
        // that has already ended ignores it.
        Advance(*killed, killed->Length());
    }
    killed->ended = true;
}

void Tween::KillAll(const Owner& owner, bool complete) {
    Tween handle;
    // Walks a copy, because completion actions may create tweens and so change the list.
    for (const auto& tween : std::vector(playing)) {
        if (tween->owner == owner && !tween->nested) {
            handle.state = tween;
            handle.Kill(complete);
        }
    }
}

Wait Tween::operator co_await() const {
    return While([tween = *this] { return tween.IsPlaying(); });
}

void Tween::AdvanceAll() {
    // Tweens created by callbacks during the pass are beyond this count and first move in the next
    // one.
    const std::size_t count = playing.size();
    for (std::size_t index = 0; index < count; ++index) {
        TweenState& tween = *playing[index];
        if (!tween.nested) {
            // Multiplying a whole frame count keeps rounding errors from adding up.
            Advance(tween, static_cast<float>(++tween.frames) * Time::DELTA);
        }
    }
    std::erase_if(playing, [](const auto& tween) { return tween->nested || !tween->IsPlaying(); });
}

void Tween::KillAll() {
    // Ends everything without running completion actions.
    for (const auto& tween : std::exchange(playing, {})) {
        tween->ended = true;
    }
}

Sequence::Sequence(Owner owner) : Tween(std::move(owner), 0, {}) {}

void Sequence::Insert(float time, const Tween& tween) const {
    // AdvanceAll now skips the tween and removes it from the list; the part keeps its state alive.
    tween.state->nested = true;
    state->parts.push_back({time, tween.state});
    // The length is measured now, so delay and loops must be set before the tween is added. One of
    // 2 s with a 0.5 s delay, inserted at 1 s, stretches the sequence to at least 3.5 s.
    state->seconds = std::max(state->seconds, time + tween.state->Length());
}

Sequence Sequence::Append(const Tween& tween) const {
    // The end of the longest part so far: after a 1 s tween joined by a 3 s one, the next starts
    // at 3 s.
    state->lastAppended = state->seconds;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    Insert(state->lastAppended, tween);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A tween that applies nothing and only takes up time.
    return Append(Tween(state->owner, seconds, {}));
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    // A tween of no length finishes as soon as its start is reached. Rewinding revives it, so the
    // action runs in each round of a looping sequence.
    return Append(Tween(state->owner, 0, {}).OnComplete(state->owner, std::move(action)));
}

Tween TweenPosition(Ref<Node> node, Vec3 to, float seconds) {
    return TweenProperty(
        node, &Node::Position, [](Node& target, Vec3 value) { target.SetPosition(value); }, to, seconds);
}

Tween TweenLocalPosition(Ref<Node> node, Vec3 to, float seconds) {
    const auto set = [](Node& target, Vec3 value) { target.SetLocalPosition(value); };
    return TweenProperty(node, &Node::LocalPosition, set, to, seconds);
}

Tween TweenAnchoredPosition(Ref<Node> node, Vec2 to, float seconds) {
    return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween TweenScale(Ref<Node> node, Vec3 to, float seconds) {
    const auto set = [](Node& target, Vec3 value) { target.SetLocalScale(value); };
    return TweenProperty(node, &Node::LocalScale, set, to, seconds);
}

Tween TweenScale(Ref<Node> node, float to, float seconds) {
    // Keeps the z scale as it is at the call, so the node must exist by then.
    return TweenScale(node, Vec3(to, to, node->LocalScale().z), seconds);
}

Tween TweenRotation(Ref<Node> node, float toLocalDegrees, float seconds) {
    return TweenProperty(node, &Node::LocalRotation, &Node::SetLocalRotation, toLocalDegrees, seconds);
}

}  // namespace engine
