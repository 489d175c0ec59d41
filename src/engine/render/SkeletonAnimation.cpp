/*
 * Moves an animation on by a fixed step per update, raises its events and completion, and draws
 * the pose for the current time. Handlers may call back into this object, so playCount grows with
 * each successful Play and each SetData, which lets OnUpdate notice that its animation was
 * replaced.
 */
#include "engine/render/SkeletonAnimation.h"

#include "engine/async/Time.h"
#include "engine/data/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/Skeleton.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Summed frames fall a hair short of round times.
constexpr float ROUNDING = Time::DELTA / 10;

}  // namespace

ENGINE_COMPONENT(SkeletonAnimation);

Ref<SkeletonAnimation> SkeletonAnimation::Create(SkeletonData data, Ref<Node> parent) {
    Ref<SkeletonAnimation> view = Node::Create("skeleton", std::move(parent))->Add<SkeletonAnimation>();
    view->SetData(std::move(data));
    return view;
}

void SkeletonAnimation::Configure(Settings& settings) {
    Drawable::Configure(settings);
    // The skeleton must be read before Play, which looks the animation up in it.
    settings.Read("skeleton", data);
    const bool loop = settings.Get("loop", true);
    if (std::string name; settings.Read("animation", name)) {
        Play(name, loop);
    }
}

void SkeletonAnimation::SetData(SkeletonData value) {
    data = std::move(value);
    // The index refers to the old skeleton's list and would mean nothing in the new one.
    animation.reset();
    playing = false;
    ++playCount;
}

void SkeletonAnimation::Play(std::string_view name, bool loop) {
    const auto index = data ? data.skeleton->FindAnimation(name) : std::nullopt;
    if (!index) {
        LogError("The skeleton \"{}\" has no animation \"{}\"", data.Name(), name);
        return;
    }
    animation = index;
    looping = loop;
    playing = true;
    time = 0;
    nextEvent = 0;
    ++playCount;
}

std::string SkeletonAnimation::CurrentAnimation() const {
    return animation ? data.skeleton->animations[*animation].name : std::string();
}

void SkeletonAnimation::OnUpdate() {
    if (!playing || !animation) {
        return;
    }
    // A handler may start another animation, change the data or destroy this object.
    const std::shared_ptr<const Skeleton> skeleton = data.skeleton;
    const Skeleton::Animation& current = skeleton->animations[*animation];
    const unsigned play = playCount;

    time += Time::DELTA;
    // Raises each event due by now, so several may fire in one update. An event at time 0 fires in
    // the first update after the start.
    while (nextEvent < current.events.size() && current.events[nextEvent].time <= time + ROUNDING) {
        // The index moves on before the handler runs, so a Play inside the handler can reset it to
        // 0 without being overwritten.
        onEvent.Raise(current.events[nextEvent++].value);
        if (play != playCount || !IsAlive()) {
            return;
        }
    }
    if (time + ROUNDING >= current.duration) {
        playing = looping;
        // A loop carries over what it ran past the end. The clamp gives 0 when the sum fell
        // slightly short of the duration, and keeps the time within one step when the duration is
        // shorter than a step.
        time = looping ? Clamp(time - current.duration, 0, Time::DELTA) : current.duration;
        nextEvent = 0;
        // Raised last, when the state is settled, so a handler can start the next animation and
        // nothing here undoes it.
        onComplete.Raise(current.name);
    }
}

void SkeletonAnimation::Draw(Painter& painter) const {
    if (!data) {
        return;
    }
    const bool inInterface = static_cast<bool>(GetNode().GetInParents<Canvas>());
    const float pixelsPerUnit = inInterface ? Sprite::PIXELS_PER_CANVAS_UNIT : Sprite::DEFAULT_PIXELS_PER_UNIT;
    // Poses are in art pixels. At 100 pixels to a unit, a bone placed at 50 lands half a unit from
    // the node.
    painter.Transform(Affine::Compose({0, 0}, 0, Vec2(1 / pixelsPerUnit)));

    const Skeleton& skeleton = *data.skeleton;
    const std::vector poses = skeleton.PosesAt(animation ? &skeleton.animations[*animation] : nullptr, time);
    // Each index serves both lists, since poses stand in the order of the bones.
    for (const std::size_t index : skeleton.drawingOrder) {
        const Skeleton::Bone& bone = skeleton.bones[index];
        const Skeleton::Pose& pose = poses[index];
        const engine::Color tint = Color() * pose.color;
        painter.SetTint(tint.WithAlpha(tint.a * pose.alpha));
        painter.SetAdditive(bone.additive || GetMaterial().additive);
        // A pivot given by the bone replaces the sprite's own, also for sprites that the animation
        // swaps in.
        painter.Draw(bone.pivot ? pose.sprite->WithPivot(*bone.pivot) : *pose.sprite, pose.placement);
    }
}

}  // namespace engine
