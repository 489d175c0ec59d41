/*
 * Turns a layout into live nodes. Loading expands the JSON once and keeps it, with the asset
 * source first in line at that moment, in data that copies share. Instantiating walks it from the
 * top down under that same source: each node gets its transform, then its children, then its
 * components, so a component is configured with the nodes below it already built. The top node is
 * awakened only when the whole tree stands.
 */
#include "engine/scene/Template.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/assets/AssetSource.h"
#include "engine/scene/LayoutExpansion.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Settings.h"

namespace engine {

struct Template::Data {
    Json layout;
    std::string sourceName;
    std::shared_ptr<AssetSource> source;
};

namespace {

struct NamedAnchors {
    std::string_view name;
    // In the order minX, minY, maxX, maxY, with y upwards, so "top" has y at 1.
    std::array<float, 4> corners;
};

constexpr auto ANCHORS = std::to_array<NamedAnchors>({
    {"center", {0.5F, 0.5F, 0.5F, 0.5F}},
    {"top", {0.5F, 1, 0.5F, 1}},
    {"bottom", {0.5F, 0, 0.5F, 0}},
    {"left", {0, 0.5F, 0, 0.5F}},
    {"right", {1, 0.5F, 1, 0.5F}},
    {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},
    {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},
    {"stretch-x", {0, 0.5F, 1, 0.5F}},
    {"stretch-y", {0.5F, 0, 0.5F, 1}},
    {"stretch-top", {0, 1, 1, 1}},
    {"stretch-bottom", {0, 0, 1, 0}},
    {"stretch-left", {0, 0, 0, 1}},
    {"stretch-right", {1, 0, 1, 1}},
});

void ReadAnchors(Node& node, const Json& anchor) {
    if (anchor.IsArray()) {
        const Vec4 corners = ReadAs<Vec4>(anchor);
        const Vec2 min(corners.x, corners.y);
        // Two numbers are one point for both corners: [0.2, 1] pins the node to (0.2, 1).
        node.SetAnchors(min, anchor.Size() == 2 ? min : Vec2(corners.z, corners.w));
        return;
    }
    const auto* named = std::ranges::find(ANCHORS, anchor.AsString(), &NamedAnchors::name);
    if (named == ANCHORS.end()) {
        throw std::runtime_error("unknown anchor " + anchor.Dump());
    }
    const auto [minX, minY, maxX, maxY] = named->corners;
    node.SetAnchors({minX, minY}, {maxX, maxY});
}

void ReadTransform(Node& node, Settings& keys) {
    if (const Json* anchor = keys.Take("anchor")) {
        ReadAnchors(node, *anchor);
    }
    node.SetPivot(keys.Get("pivot", node.Pivot()));
    const auto position = keys.Get<Vec3>("pos");
    node.SetAnchoredPosition(Vec2(position));
    node.SetLocalZ(position.z);
    node.SetSizeDelta(keys.Get<Vec2>("size"));
    // Read after "pos" and "size" because it overrides them. Y points up, so [10, 20, 30, 40]
    // becomes the lower offset (10, 40) and the upper offset (-30, -20).
    if (Vec4 margins; keys.Read("margins", margins)) {
        node.SetOffsets({margins.x, margins.w}, {-margins.z, -margins.y});
    }
    if (const Json* scale = keys.Take("scale"); scale && scale->IsNumber()) {
        node.SetLocalScale(scale->AsFloat());
    } else {
        node.SetLocalScale(keys.Get("scale", node.LocalScale()));
    }
    node.SetLocalRotation(keys.Get<float>("rotation"));
}

}  // namespace

Template Template::Load(std::string_view name) {
    return FromJson(Json::Object().Set("use", name), "layouts/" + std::string(name) + ".json");
}

Template Template::Load(AssetSource& source, std::string_view name) {
    const AssetScope scope(source);
    return Load(name);
}

Template Template::FromJson(const Json& layout, std::string_view sourceName) {
    Template result;
    // The template shares ownership of the source, which must itself be held by a shared_ptr.
    result.data = std::make_shared<const Data>(Data{ExpandLayout(layout, sourceName), std::string(sourceName),
                                                    AssetScope::Sources().front()->shared_from_this()});
    return result;
}

std::string Template::Name() const {
    return data ? data->layout["name"].AsString() : std::string();
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
    if (!data) {
        throw std::logic_error("An empty template was instantiated");
    }
    const Ref<Node> top = Node::Create(Name(), std::move(parent));
    try {
        // Ends before Awaken, so the hooks run under the caller's scope.
        const AssetScope scope(*data->source);
        Build(*top, data->layout);
    } catch (...) {
        top->Destroy();
        throw;
    }
    top->Awaken();
    return top;
}

void Template::Build(Node& node, const Json& layout) const {
    Settings keys(layout);
    // Read elsewhere, but taken here so that RejectUnread does not report them.
    keys.Take("name");
    keys.Take("children");
    node.SetLayer(keys.Get("layer", node.Layer()));
    node.SetActive(keys.Get("active", true));
    try {
        ReadTransform(node, keys);
    } catch (const std::exception& error) {
        throw DataError(data->sourceName, node.Path() + ": " + error.what());
    }
    // Outside both try blocks, so a child's error keeps the child's path and is not wrapped again
    // by each ancestor.
    for (const Json& child : layout["children"].Items()) {
        Build(*Node::Create(child["name"].AsString(), &node), child);
    }
    try {
        for (const auto& [key, values] : layout.Members()) {
            if (IsComponentKey(key)) {
                AddComponent(node, key, *keys.Take(key));
            }
        }
        keys.RejectUnread();
    } catch (const std::exception& error) {
        throw DataError(data->sourceName, node.Path() + ": " + error.what());
    }
}

void Template::AddComponent(Node& node, const std::string& type, const Json& values) {
    std::unique_ptr<Component> made = MakeComponent(type);
    if (!made) {
        throw std::runtime_error("there is no component named " + type);
    }
    // Attached before it is configured, since Configure may already work on the node, as Canvas
    // does.
    Component& component = node.Attach(std::move(made));
    Settings settings(values);
    settings.Read("enabled", component.enabled);
    component.Configure(settings);
    // Last, when Configure has asked for all it knows. The error names only the key; Build adds
    // the file and the node.
    settings.RejectUnread();
}

void JsonCodec<Template>::Read(const Json& json, Template& value) {
    value = json.IsString() ? Template::Load(json.AsString()) : Template::FromJson(json);
}

Json JsonCodec<Template>::Write(const Template& value) {
    // The top node's name, not the file's, so reading it back looks for a layout file of that
    // name.
    return value.Name();
}

}  // namespace engine
