/*
 * Builds sequences of scale tweens for the caller. Wobble swings below and above full size, less
 * each time, and its duration covers the whole; Pulse's duration covers one beat of three steps.
 */
#include "core/animation/Motions.h"

#include "engine/scene/Node.h"

namespace core {

engine::Tween Wobble::Play(engine::Ref<engine::Node> node) const {
    engine::Sequence sequence(node.Get());
    const auto cycles = static_cast<float>(animationCycles);
    for (int i = 0; i < animationCycles; ++i) {
        // By default the scales are 0.9, 1.08, 0.94, 1.04 and 0.98, at 0.1 s each.
        const float amplitude = animationMaxAmplitude * (1 - static_cast<float>(i) / cycles);
        const float scale = i % 2 == 0 ? 1 - amplitude : 1 + amplitude;
        sequence.Append(engine::TweenScale(node, scale, animationDuration / cycles).SetEase(engine::Ease::InOutSine));
    }
    return sequence;
}

engine::Tween Pulse::Play(engine::Ref<engine::Node> node) const {
    engine::Sequence sequence(node.Get());
    // Each beat ends at full size, ready for the next.
    const float scales[] = {1 + scaleDelta, 1 - scaleDelta, 1};
    for (int i = 0; i < moveCount; ++i) {
        for (const float scale : scales) {
            sequence.Append(engine::TweenScale(node, scale, duration / std::size(scales)).SetEase(ease));
        }
    }
    return sequence;
}

}  // namespace core
