#pragma once

#include "engine/data/Describe.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetSource;
struct Skeleton;

// A tree of bones that carry sprites, with named animations. A cheap shared value, empty by default, that outlives
// its bundle. A SkeletonAnimation plays it. The file is skeletons/<name>.json:
//
//     {
//       "bones": [
//         {"name": "box", "sprite": "event/box", "position": [0, -40]},
//         {"name": "lid", "parent": "box", "sprite": "event/lid", "position": [0, 90], "pivot": [0.1, 0]},
//         {"name": "star1", "sprite": "ui/star", "alpha": 0, "additive": true},
//         {"name": "star2", "sprite": "ui/star", "alpha": 0, "position": [80, 0], "color": "#FF7FAE"}
//       ],
//       "animations": {
//         "open": {
//           "duration": 1.5,
//           "bones": {
//             "lid": {"rotation": [[0, 0], [0.4, 70, "OutBack"]]},
//             "star1": {"y": [[0, 0], [1.5, 300, "OutQuad"]], "alpha": [[0, 0], [0.3, 1], [1.5, 0]]},
//             "star2": {"like": "star1", "phase": 0.5}
//           },
//           "events": [[0.4, "boom"]]
//         }
//       }
//     }
//
// Lengths are art pixels with y up, so a sprite has its native size: 100 to a world unit, 1.5 to a canvas unit.
//
// A bone has a "name" and, all optional, a "parent" (listed before it), "position", "rotation" (degrees anticlockwise),
// "scale" (a number or [x, y]) and "alpha", which its children inherit, and a slot: "sprite", "pivot", "color",
// "additive". Slots are drawn in the order of the list, or by "order" (0; higher is nearer) where that differs.
//
// A channel is a list of keys [time, value, ease] in order of time. The ease (see Ease.h; "Linear") leads up to its
// key; before the first key and after the last the value holds.
//     "x", "y", "rotation"          are added to the bone's own
//     "scale", "scaleX", "scaleY"   multiply the bone's own
//     "alpha", "color", "sprite"    replace the bone's own; a sprite changes at its key, and "" shows nothing
// Beside its channels a bone's entry may have "like" (starts from an earlier entry's channels and period), "period"
// (its keys repeat that often; let it divide the duration) and "phase" (runs that many seconds ahead, wrapping round).
// "duration" defaults to the time of the last key or event.
class SkeletonData {
public:
    SkeletonData() = default;

    // From the open AssetScopes or else the shipped content. Empty if there is no such file; a damaged one, an unknown
    // key or a missing sprite throws a DataError.
    static SkeletonData Load(std::string_view name);
    static SkeletonData Load(AssetSource& source, std::string_view name);
    static SkeletonData Parse(const Json& document, std::string_view sourceName = "skeleton");

    explicit operator bool() const { return skeleton != nullptr; }
    bool operator==(const SkeletonData& other) const { return skeleton == other.skeleton; }

    // What it was loaded by.
    const std::string& Name() const { return name; }
    // In the file's order.
    std::vector<std::string> AnimationNames() const;
    // Seconds; 0 for an unknown animation.
    float Duration(std::string_view animation) const;

private:
    friend class SkeletonAnimation;

    std::shared_ptr<const Skeleton> skeleton;
    std::string name;
};

// Stored as its name; "" and null are empty. A whole document may stand in place of the name. Reading the name of a
// missing file throws a DataError.
template <>
struct JsonCodec<SkeletonData> {
    static void Read(const Json& json, SkeletonData& value);
    static Json Write(const SkeletonData& value);
};

}  // namespace engine
