/*
 * Turns a skeleton document into a shared, immutable Skeleton and hands out light handles to it.
 * Loading finds the file, takes the parsed skeleton from the source's cache or parses it, and puts
 * the name on the handle. Parsing reads the bones first, because animations refer to them by name
 * and are stored by bone index. Errors on the way become a DataError that names the source.
 */
#include "engine/render/SkeletonData.h"

#include "engine/assets/AssetSource.h"
#include "engine/render/Skeleton.h"
#include "engine/scene/Settings.h"

#include <boost/describe/enum_from_string.hpp>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr AssetKind SKELETON_ASSET{"skeletons", {".json"}};
constexpr std::size_t MOST_BONES = 1000;
constexpr std::size_t MOST_ANIMATIONS = 100;

// Takes the first bone of that name. While bones are still being read the list holds just the
// earlier ones, so a later name counts as unknown.
std::size_t IndexOfBone(const std::vector<Skeleton::Bone>& bones, const std::string& name) {
    const auto found = std::ranges::find(bones, name, &Skeleton::Bone::name);
    if (found == bones.end()) {
        throw DataError("no bone \"" + name + "\" has been listed");
    }
    return found - bones.begin();
}

// A parent is looked up among the earlier bones only. That rules out cycles and lets PosesAt
// finish a parent before its children.
Skeleton::Bone ReadBone(const Json& json, const std::vector<Skeleton::Bone>& earlier) {
    Settings settings(json);
    Skeleton::Bone bone;
    settings.Read("name", bone.name);
    if (std::string parent; settings.Read("parent", parent)) {
        bone.parent = IndexOfBone(earlier, parent);
    }
    settings.Read("position", bone.position);
    settings.Read("rotation", bone.rotation);
    // A single number scales both axes, so 2 becomes (2, 2).
    if (const Json* scale = settings.Take("scale")) {
        bone.scale = scale->IsNumber() ? Vec2(scale->AsFloat()) : ReadAs<Vec2>(*scale);
    }
    settings.Read("alpha", bone.alpha);
    settings.Read("sprite", bone.sprite);
    settings.Read("pivot", bone.pivot);
    settings.Read("color", bone.color);
    settings.Read("additive", bone.additive);
    settings.Read("order", bone.order);
    // Has to follow the last read, because a key not yet taken by then is refused as unknown.
    settings.RejectUnread();
    return bone;
}

// Null means Linear, which lets a key leave out its third item.
Ease ReadEase(const Json& json) {
    Ease ease = Ease::Linear;
    if (!json.IsNull() && !boost::describe::enum_from_string(json.AsString().c_str(), ease)) {
        throw DataError("there is no ease " + json.Dump());
    }
    return ease;
}

// Reads one animation. The unfinished result is a member because ReadMotion looks back at motions
// already stored and ReadChannel extends the duration as it goes.
class AnimationReader {
public:
    explicit AnimationReader(const std::vector<Skeleton::Bone>& bones) : bones(bones) {}

    Skeleton::Animation Read(const std::string& name, const Json& json) {
        Settings settings(json);
        // Each bone gets a motion from the start, so those the file does not mention keep empty
        // channels and stay as they are listed.
        animation = {.name = name, .motions = std::vector<Skeleton::Motion>(bones.size())};
        if (const Json* entries = settings.Take("bones")) {
            for (const JsonMember& entry : entries->Members()) {
                animation.motions[IndexOfBone(bones, entry.key)] = ReadMotion(entry.value);
            }
        }
        ReadChannel(settings, "events", animation.events);
        // Comes after the channels, which have raised the duration to their last key, so that a
        // written duration replaces the derived one.
        settings.Read("duration", animation.duration);
        settings.RejectUnread();
        // The result is a member, not a local, so it would be copied without the explicit move.
        return std::move(animation);
    }

private:
    Skeleton::Motion ReadMotion(const Json& json) {
        Settings settings(json);
        Skeleton::Motion motion;
        // The copy comes first, so that the channels read below replace the copied ones. It takes
        // what has been read so far: a bone whose entry comes later still has an empty motion
        // here.
        if (std::string like; settings.Read("like", like)) {
            motion = animation.motions[IndexOfBone(bones, like)];
            // The period is taken over but the phase is not, so an entry without a phase of its
            // own runs unshifted.
            motion.phase = 0;
        }
        ReadChannel(settings, "x", motion.x);
        ReadChannel(settings, "y", motion.y);
        ReadChannel(settings, "rotation", motion.rotation);
        ReadChannel(settings, "scale", motion.scale);
        ReadChannel(settings, "scaleX", motion.scaleX);
        ReadChannel(settings, "scaleY", motion.scaleY);
        ReadChannel(settings, "alpha", motion.alpha);
        ReadChannel(settings, "color", motion.color);
        ReadChannel(settings, "sprite", motion.sprite);
        settings.Read("period", motion.period);
        settings.Read("phase", motion.phase);
        settings.RejectUnread();
        return motion;
    }

    template <class Value>
    void ReadChannel(Settings& settings, std::string_view name, Skeleton::Channel<Value>& channel) {
        const Json* keys = settings.Take(name);
        // An absent channel is left as it is, which preserves one copied through "like".
        if (!keys) {
            return;
        }
        channel.clear();
        for (const Json& key : keys->Items()) {
            // A time that is not a number becomes -1 and fails the check below, as does a negative
            // one.
            const float time = key[0].AsFloat(-1);
            // Times may repeat but not go back: 0, 0.4, 0.4 passes and makes a jump, while 0, 0.4,
            // 0.3 throws. KeyAfter's binary search relies on this order.
            if (key.Size() < 2 || time < (channel.empty() ? 0 : channel.back().time)) {
                throw DataError(name, "keys are [time, value, ease], in order of time");
            }
            channel.push_back({time, ReadAs<Value>(key[1]), ReadEase(key[2])});
            // Events pass through here too, so a last key at 1.2 and an event at 1.5 give a
            // duration of 1.5.
            animation.duration = std::max(animation.duration, time);
        }
    }

    // Refers to the skeleton's own list, which must outlive the reader and keep its order, since
    // motions are stored by its indices.
    const std::vector<Skeleton::Bone>& bones;
    Skeleton::Animation animation;
};

Skeleton ReadSkeleton(const Json& document) {
    const Json& bones = document["bones"];
    // The limits are checked before a single bone is read.
    if (!bones.IsArray() || bones.Size() > MOST_BONES || document["animations"].Size() > MOST_ANIMATIONS) {
        throw DataError("the list of bones is missing, or there are too many bones or animations");
    }
    Skeleton skeleton;
    for (const Json& bone : bones.Items()) {
        skeleton.bones.push_back(ReadBone(bone, skeleton.bones));
    }
    skeleton.drawingOrder.resize(skeleton.bones.size());
    std::iota(skeleton.drawingOrder.begin(), skeleton.drawingOrder.end(), 0);
    // The index breaks ties, so bones of equal order stay as listed: orders 0, 1, 0 give the
    // sequence 0, 2, 1.
    std::ranges::sort(skeleton.drawingOrder, {}, [&](std::size_t i) { return std::pair(skeleton.bones[i].order, i); });

    for (const JsonMember& animation : document["animations"].Members()) {
        skeleton.animations.push_back(AnimationReader(skeleton.bones).Read(animation.key, animation.value));
    }
    return skeleton;
}

}  // namespace

SkeletonData SkeletonData::Load(std::string_view name) {
    AssetSource* source = AssetScope::SourceOf(name, SKELETON_ASSET);
    return source ? Load(*source, name) : SkeletonData();
}

SkeletonData SkeletonData::Load(AssetSource& source, std::string_view name) {
    SkeletonData data;
    if (const std::optional<std::string> file = source.Find(name, SKELETON_ASSET)) {
        data.name = name;
        // The name stays on the handle, outside the cached skeleton. Handles that share a skeleton
        // compare equal, whatever their names.
        data.skeleton = source.Cached<const Skeleton>(*file, [&] {
            // Opened for the time of parsing, so that sprites named in the document can be found
            // in the same source.
            const AssetScope scope(source);
            return Parse(source.ReadJson(*file), source.Describe(*file)).skeleton;
        });
    }
    return data;
}

SkeletonData SkeletonData::Parse(const Json& document, std::string_view sourceName) {
    try {
        SkeletonData data;
        data.skeleton = std::make_shared<const Skeleton>(ReadSkeleton(document));
        return data;
    } catch (const std::runtime_error& error) {
        throw DataError(sourceName, error.what());
    }
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    if (skeleton) {
        std::ranges::transform(skeleton->animations, std::back_inserter(names), &Skeleton::Animation::name);
    }
    return names;
}

// An empty handle and an unknown animation both give 0.
float SkeletonData::Duration(std::string_view animation) const {
    const auto index = skeleton ? skeleton->FindAnimation(animation) : std::nullopt;
    return index ? skeleton->animations[*index].duration : 0;
}

void JsonCodec<SkeletonData>::Read(const Json& json, SkeletonData& value) {
    if (json.IsObject()) {
        value = SkeletonData::Parse(json);
        return;
    }
    const std::string name = json.AsString();
    value = name.empty() ? SkeletonData() : SkeletonData::Load(name);
    // Load reports a missing file by an empty value. Here that becomes an error, while an empty
    // name remains a valid way to ask for no skeleton.
    if (!value && !name.empty()) {
        throw DataError(name, "there is no such skeleton");
    }
}

Json JsonCodec<SkeletonData>::Write(const SkeletonData& value) {
    return value.Name();
}

}  // namespace engine
