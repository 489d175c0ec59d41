/*
 * Reads keyframe clips from JSON and poses nodes from them. Loading checks each track once and
 * ties it to a setter function, so that sampling needs no checks of its own. Sample then works out
 * each track's value for the moment and hands it to that setter. The parsed data is never changed
 * after loading, and copies of a clip share it.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/assets/AssetSource.h"
#include "engine/async/Ease.h"
#include "engine/data/Record.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

using Setter = void (*)(Node&, float);

struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;
};

struct Track {
    std::string node;
    Setter set = nullptr;
    std::vector<Key> keys;
};

// The first kind found takes the alpha, so a node with both a canvas group and a graphic fades
// through the group alone.
void SetAlpha(Node& node, float alpha) {
    if (const auto group = node.Get<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (const auto graphic = node.Get<Graphic>()) {
        graphic->SetAlpha(alpha);
    } else if (const auto renderer = node.Get<SpriteRenderer>()) {
        renderer->SetAlpha(alpha);
    }
}

// ReadTrack looks a property up here by name. The setters for one axis read the other back and
// keep it. "active" is on only from 1 upwards, so a linear track from 0 to 1 shows its node at the
// last key and not halfway.
constexpr std::pair<std::string_view, Setter> PROPERTIES[] = {
    {"x", [](Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }},
    {"y", [](Node& node, float y) { node.SetAnchoredPosition({node.AnchoredPosition().x, y}); }},
    {"scale", [](Node& node, float scale) { node.SetLocalScale(scale); }},
    {"scaleX", [](Node& node, float x) { node.SetLocalScale(Vec3(x, node.LocalScale().y, 1)); }},
    {"scaleY", [](Node& node, float y) { node.SetLocalScale(Vec3(node.LocalScale().x, y, 1)); }},
    {"rotation", [](Node& node, float degrees) { node.SetLocalRotation(degrees); }},
    {"active", [](Node& node, float active) { node.SetActive(active >= 1); }},
    {"alpha", SetAlpha},
};

Track ReadTrack(const Json& json) {
    const StrictNames strict;
    Track track{json["node"].AsString(), nullptr, {}};
    for (const auto& [property, setter] : PROPERTIES) {
        if (property == json["property"].AsString()) {
            track.set = setter;
        }
    }
    for (const Json& key : json["keys"].Items()) {
        track.keys.push_back({key[0].AsFloat(), key[1].AsFloat(), ReadAs<Ease>(key[2])});
    }
    // ValueAt searches by time and reads the first and last key, so it relies on sorted keys and
    // on at least one. Two keys may share a time, which makes the value jump there.
    if (!track.set || track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::time)) {
        throw DataError("a track needs a known property and keys in order of time");
    }
    // Hiding the animated node would stop the clip, and showing it start the clip again, without end.
    if (track.node.empty() && json["property"].AsString() == "active") {
        throw DataError("an \"active\" track needs a node");
    }
    return track;
}

// Before the first key and from the last one on, the value holds still. In between, the later
// key's ease shapes the way: from 0.8 at 0 to 1 at 0.25 seconds, a linear ease gives 0.9 at 0.125.
// The lerp is unclamped so that an ease may overshoot.
float ValueAt(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& last = *std::prev(next);
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace

struct AnimationClip::Data {
    std::string name;
    bool loops = false;
    float length = 0;
    std::vector<Track> tracks;
};

AnimationClip AnimationClip::Load(std::string_view name) {
    const std::string path = "clips/" + std::string(name);
    AssetSource* source = AssetScope::SourceOf(path, LAYOUT_ASSET);
    if (!source) {
        throw DataError(name, "there is no such clip");
    }
    const std::string file = source->Find(path, LAYOUT_ASSET).value_or("");
    // The cache key is the file and not the name asked for. The caller gets a copy that shares the
    // data, which thus outlives the cache entry.
    return {*source->Cached<AnimationClip>(
        file, [&] { return std::make_shared<AnimationClip>(FromJson(source->ReadJson(file), name)); })};
}

AnimationClip AnimationClip::FromJson(const Json& json, std::string_view name) {
    Data data{json["name"].AsString(name), json["loop"].AsBool(), 0, {}};
    for (const Json& track : json["tracks"].Items()) {
        try {
            data.tracks.push_back(ReadTrack(track));
        } catch (const DataError& error) {
            // The track's error doesn't know its clip, so it is thrown again under the clip's
            // name.
            throw DataError(name, error.what());
        }
        // The last key is a track's latest, so tracks ending at 0.25 and 0.4 make a clip of 0.4
        // seconds.
        data.length = std::max(data.length, data.tracks.back().keys.back().time);
    }
    AnimationClip clip;
    clip.data = std::make_shared<const Data>(std::move(data));
    return clip;
}

std::string AnimationClip::Name() const {
    return data ? data->name : std::string();
}

float AnimationClip::Length() const {
    return data ? data->length : 0;
}

bool AnimationClip::Loops() const {
    return data && data->loops;
}

void AnimationClip::Sample(Node& node, float seconds) const {
    if (!data) {
        return;
    }
    for (const Track& track : data->tracks) {
        // Nodes are looked up at each sample, so no reference to them is kept between frames.
        if (const Ref<Node> target = track.node.empty() ? &node : node.Find(track.node)) {
            track.set(*target, ValueAt(track.keys, seconds));
        }
    }
}

void JsonCodec<AnimationClip>::Read(const Json& json, AnimationClip& value) {
    value = json.IsString() ? AnimationClip::Load(json.AsString()) : AnimationClip::FromJson(json, "clip");
}

// Writes the name alone, the form that Read passes to Load.
Json JsonCodec<AnimationClip>::Write(const AnimationClip& value) {
    return value.Name();
}

}  // namespace engine
