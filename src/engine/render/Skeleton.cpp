/*
 * Samples a skeleton at a moment. PosesAt goes through the bones in list order, picks each one's
 * motion and local time, blends its channels over the bone's own values and then applies the
 * parent's pose. Nothing is kept between calls.
 */
#include "engine/render/Skeleton.h"

#include <algorithm>

namespace engine {
namespace {

// Finds the first key strictly later than the time, so a key counts as reached at its exact time.
// Where two keys share a time, the second wins.
template <class Value>
auto KeyAfter(const Skeleton::Channel<Value>& channel, float time) {
    return std::ranges::upper_bound(channel, time, {}, &Skeleton::Key<Value>::time);
}

template <class Value>
Value ValueAt(const Skeleton::Channel<Value>& channel, float time, Value unanimated) {
    if (channel.empty()) {
        return unanimated;
    }
    const auto next = KeyAfter(channel, time);
    if (next == channel.begin() || next == channel.end()) {
        return (next == channel.begin() ? channel.front() : channel.back()).value;
    }
    // The next key is later than the time and this one is not, so the gap between them is never
    // zero. With linear keys of 0 at 0 s and 70 at 0.4 s, the value at 0.1 s is 17.5.
    const auto& last = *std::prev(next);
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

// Sprites switch without blending. Before the first key the bone's own sprite shows, whereas
// ValueAt already holds the first key's value. The pose keeps a pointer to the result, so the
// skeleton must outlive it.
const Sprite& SpriteAt(const Skeleton::Channel<Sprite>& channel, float time, const Sprite& unanimated) {
    const auto next = KeyAfter(channel, time);
    return next == channel.begin() ? unanimated : std::prev(next)->value;
}

Skeleton::Pose PoseOf(const Skeleton::Bone& bone, const Skeleton::Motion& motion, float time) {
    const Vec2 shift(ValueAt(motion.x, time, 0.0F), ValueAt(motion.y, time, 0.0F));
    const Vec2 stretch(ValueAt(motion.scaleX, time, 1.0F), ValueAt(motion.scaleY, time, 1.0F));
    // Alpha is clamped because the blend is not, and an ease may overshoot.
    return {Affine::Compose(bone.position + shift, bone.rotation + ValueAt(motion.rotation, time, 0.0F),
                            bone.scale * stretch * ValueAt(motion.scale, time, 1.0F)),
            Clamp01(ValueAt(motion.alpha, time, bone.alpha)), ValueAt(motion.color, time, bone.color),
            &SpriteAt(motion.sprite, time, bone.sprite)};
}

// With a phase of 0.5, no period and a duration of 1.5, time 1.2 becomes 1.7 and wraps to 0.2.
// Without phase or period the time is left alone, so an animation that ends at its duration shows
// its last keys and not its first.
float OwnTime(const Skeleton::Motion& motion, float duration, float time) {
    const bool wraps = motion.period > 0 || motion.phase != 0;
    return wraps ? Repeat(time + motion.phase, motion.period > 0 ? motion.period : duration) : time;
}

}  // namespace

std::vector<Skeleton::Pose> Skeleton::PosesAt(const Animation* animation, float time) const {
    static const Motion STILL;
    std::vector<Pose> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones) {
        // The number of poses so far is the index of this bone.
        const Motion& motion = animation ? animation->motions[poses.size()] : STILL;
        Pose pose = PoseOf(bone, motion, animation ? OwnTime(motion, animation->duration, time) : 0);
        if (bone.parent) {
            // Parents are listed before their children, so the parent's pose is already complete
            // and includes its own ancestors.
            pose.placement = poses[*bone.parent].placement * pose.placement;
            pose.alpha *= poses[*bone.parent].alpha;
        }
        poses.push_back(pose);
    }
    return poses;
}

std::optional<std::size_t> Skeleton::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? std::nullopt : std::optional(found - animations.begin());
}

}  // namespace engine
