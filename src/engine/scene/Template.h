#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Describe.h"
#include "engine/scene/Node.h"

namespace engine {

class AssetSource;
class Json;

// A layout that can be instantiated any number of times. Each copy binds to its own nodes. Cheap to copy.
//
// A layout is one JSON object per node (comments are allowed). Every key is optional:
//
//   "name", "active", "layer" (inherited)
//   "anchor"    "center" (the default), "top", "bottom", "left", "right", "top-left", "top-right", "bottom-left",
//               "bottom-right"; "stretch", "stretch-x", "stretch-y", "stretch-top", "stretch-bottom", "stretch-left",
//               "stretch-right"; [x, y]; or [minX, minY, maxX, maxY]
//   "pivot"     [x, y], the middle by default whatever the anchor
//   "pos"       [x, y] or [x, y, z], from the anchors to the pivot
//   "size"      [width, height], added to the span of the anchors
//   "margins"   [left, top, right, bottom] inside the anchors, in place of "pos" and "size"
//   "scale"     a number, [x, y] or [x, y, z];  "rotation" in degrees
//   "children"  a list of nodes, back to front
//   "Image", "SettingsWindow", ...   a capitalised key adds that component with those settings. In the settings,
//               "style" names an entry of layouts/styles.json to start from, and "enabled" may be false.
//
// Layouts are built from one another:
//
//   "use"       the name of a layout that this node starts from. The node's own keys replace that layout's, component
//               settings are merged key by key, null removes a component, and its children come after that layout's.
//   "args"      values for the "params" of the used layout: there "$title" stands for the value of "title"
//   "with"      {"nodeName": {...}} merges likewise into the nearest descendant of that name
class Template {
public:
    Template() = default;

    // The file layouts/NAME.json, from the current AssetScope. A missing or damaged one throws DataError.
    static Template Load(std::string_view name);
    // What it names is looked for in that source first, also when it is instantiated later.
    static Template Load(AssetSource& source, std::string_view name);
    static Template FromJson(const Json& layout, std::string_view sourceName = "layout");

    explicit operator bool() const { return data != nullptr; }
    std::string Name() const;

    // Builds the nodes as the last child of the parent, or of the scene's root, and runs their hooks. A mistake in
    // the layout throws DataError, naming the file and the node, and leaves nothing behind.
    Ref<Node> Instantiate(Ref<Node> parent = {}) const;

    // The same, answering the component on the new top node.
    template <class T>
    Ref<T> Instantiate(Ref<Node> parent = {}) const {
        return Instantiate(std::move(parent))->template Require<T>();
    }

private:
    struct Data;

    void Build(Node& node, const Json& layout) const;
    static void AddComponent(Node& node, const std::string& type, const Json& values);

    std::shared_ptr<const Data> data;
};

// Read from a layout's name, or from a layout written in place.
template <>
struct JsonCodec<Template> {
    static void Read(const Json& json, Template& value);
    static Json Write(const Template& value);
};

}  // namespace engine
