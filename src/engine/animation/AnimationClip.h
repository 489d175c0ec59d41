#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Describe.h"
#include "engine/scene/Node.h"

namespace engine {

// Keyframes for a node and the nodes below it, as a cheap value; empty by default.
//
//     {"name": "pop", "loop": false, "tracks": [
//         {"node": "frame", "property": "scale", "keys": [[0, 0.8], [0.25, 1, "OutBack"]]}]}
//
// "node" is found by name, and is the animated node itself when absent; a track whose node is missing is skipped.
// A key is [seconds, value] or [seconds, value, the Ease that leads to it]. The properties are "x" and "y" (the
// anchored position), "scale", "scaleX", "scaleY", "rotation", "active" (of a named node only), and "alpha" of a
// canvas group, a graphic or a sprite renderer.
class AnimationClip {
public:
    // The file layouts/clips/NAME.json, from the current AssetScope. A missing or damaged one throws DataError.
    static AnimationClip Load(std::string_view name);
    static AnimationClip FromJson(const Json& json, std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    std::string Name() const;
    float Length() const;
    bool Loops() const;

    // Puts the nodes into the pose of that moment.
    void Sample(Node& node, float seconds) const;

private:
    struct Data;
    std::shared_ptr<const Data> data;
};

// Read from a clip's name, or from a clip written in place.
template <>
struct JsonCodec<AnimationClip> {
    static void Read(const Json& json, AnimationClip& value);
    static Json Write(const AnimationClip& value);
};

}  // namespace engine
