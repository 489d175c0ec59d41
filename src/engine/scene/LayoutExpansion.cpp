/*
 * Resolves a layout's references to other layouts and styles into one plain tree of nodes. Expand
 * starts a node from the layout it uses, if there is one, and Merge lays the node's own members
 * over that, expanding its children in turn. One Expander serves a whole call of ExpandLayout, so
 * its node and byte counts run on through nested layouts. Errors are thrown as DataError and end
 * the whole expansion.
 */
#include "engine/scene/LayoutExpansion.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetSource.h"

namespace engine {
namespace {

// Layouts also come in downloads, so neither a cycle nor a tree or a value that doubles at every level may run away.
constexpr int MOST_DEPTH = 64;
constexpr int MOST_NODES = 20000;
// Limits what is copied along the way, not the size of the finished tree.
constexpr std::size_t MOST_BYTES = 64 << 20;

std::size_t BytesOf(const Json& value) {
    std::size_t bytes = sizeof(Json) + (value.IsString() ? value.AsString().size() : 0);
    for (const Json& item : value.Items()) {
        bytes += BytesOf(item);
    }
    for (const JsonMember& member : value.Members()) {
        bytes += member.key.size() + BytesOf(member.value);
    }
    return bytes;
}

// Replaces whole members: an object inside `base` is not merged with one of the same key.
Json Overlaid(Json base, const Json& changes) {
    for (const JsonMember& member : changes.Members()) {
        base.Set(member.key, member.value);
    }
    return base;
}

// The positions among "children" that lead to the nearest descendant of that name.
std::vector<std::size_t> RouteTo(const Json& top, const std::string& name) {
    // Goes level by level, so the nearest match wins, and the first among equals. `top` itself is
    // not matched, which leaves an empty route to mean that nothing was found.
    std::vector<std::pair<const Json*, std::vector<std::size_t>>> queue{{&top, {}}};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const auto& children = (*queue[next].first)["children"].Items();
        for (std::size_t index = 0; index < children.size(); ++index) {
            std::vector<std::size_t> route = queue[next].second;
            route.push_back(index);
            if (children[index]["name"].AsString() == name) {
                return route;
            }
            queue.emplace_back(&children[index], std::move(route));
        }
    }
    return {};
}

class Expander {
public:
    explicit Expander(std::string_view sourceName) : sourceName(sourceName) {}

    Json Expand(const Json& node, int depth) {
        if (!node.IsObject()) {
            Fail("a node must be an object");
        }
        // Both a child and a "use" go one deeper, so a layout that uses itself fails at depth 65
        // at the latest.
        if (depth > MOST_DEPTH || ++nodeCount > MOST_NODES) {
            Fail("the layout is too deep or too large");
        }
        Json result = node.Has("use") ? Used(node, depth) : Json::Object();
        Merge(result, node, depth);
        return result;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { throw DataError(sourceName, message); }

    const Json& Counted(Json&& temporary) = delete;
    const Json& Counted(const Json& copied) {
        // Counted before the caller copies, so an excess throws before the memory is taken.
        byteCount += BytesOf(copied);
        if (byteCount > MOST_BYTES) {
            Fail("the layout is too large");
        }
        return copied;  // NOLINT(bugprone-return-const-ref-from-parameter): a temporary is refused above.
    }

    Json Substitute(const Json& value, const Json& arguments) {
        if (value.IsString()) {
            const std::string text = value.AsString();
            // Only a whole string is replaced: with a title of "Play", "$title" becomes "Play" but
            // "Press $title" stays, as does a name that is not among the arguments. The argument
            // itself is not searched for further names.
            const Json* argument = text.starts_with('$') ? arguments.Find(std::string_view(text).substr(1)) : nullptr;
            return argument ? Counted(*argument) : value;
        }
        Json result = value.IsArray() ? Json::Array() : value.IsObject() ? Json::Object() : value;
        for (const Json& item : value.Items()) {
            result.Push(Substitute(item, arguments));
        }
        for (const JsonMember& member : value.Members()) {
            result.Set(member.key, Substitute(member.value, arguments));
        }
        return result;
    }

    std::shared_ptr<const Json> File(const std::string& name) const {
        AssetSource* source = AssetScope::SourceOf(name, LAYOUT_ASSET);
        if (!source) {
            Fail("there is no layout named \"" + name + "\"");
        }
        const std::string file = source->Find(name, LAYOUT_ASSET).value_or("");
        return source->Cached<const Json>(file, [&] { return std::make_shared<const Json>(source->ReadJson(file)); });
    }

    Json Used(const Json& node, int depth) {
        const std::string name = node["use"].AsString();
        const auto used = File(name);
        const Json& parameters = Counted(*used)["params"];
        for (const JsonMember& argument : node["args"].Members()) {
            if (!parameters.Has(argument.key)) {
                Fail("\"" + name + "\" has no parameter \"" + argument.key + "\"");
            }
        }
        // Messages name the used file for as long as it is being expanded.
        const std::string outerName = std::exchange(sourceName, "layouts/" + name + ".json");
        // Arguments go over the defaults: parameters of size 10 and gap 4 with a size argument of
        // 12 give 12 and 4.
        Json result = parameters.IsNull() ? Expand(*used, depth + 1)
                                          : Expand(Substitute(*used, Overlaid(parameters, node["args"])), depth + 1);
        sourceName = outerName;
        return result;
    }

    Json Styled(Json settings, int depth) {
        if (!settings.Has("style")) {
            return settings;
        }
        const std::string name = settings["style"].AsString();
        const auto styles = File("styles");
        if (!styles->Has(name) || depth > MOST_DEPTH) {
            Fail("there is no style named \"" + name + "\"");
        }
        settings.Remove("style");
        // The settings win over their style, and a style over the one that it names in turn. A
        // loop of styles ends at the depth limit.
        return Overlaid(Styled(Counted((*styles)[name]), depth + 1), settings);
    }

    void Merge(Json& target, const Json& changes, int depth) {
        for (const auto& [key, value] : changes.Members()) {
            // Children are added to those from the used layout, so a null here removes nothing,
            // unlike for other keys.
            if (key == "children") {
                AppendChildren(target, value, depth);
            } else if (value.IsNull()) {
                target.Remove(key);
            } else if (IsComponentKey(key)) {
                if (!value.IsObject()) Fail("the settings of " + key + " must be an object");
                // Settings are overlaid one by one, so those of the used layout stay unless named
                // here. Keys that are no component are replaced whole.
                target.Set(key, Overlaid(target.Has(key) ? target[key] : Json::Object(), Styled(value, 0)));
            } else if (key != "use" && key != "args" && key != "params" && key != "with") {
                target.Set(key, value);
            }
        }
        // Comes after the members, so that a patch can also reach children that this node has just
        // added. A patch is merged, not expanded, so a "use" in it has no effect.
        for (const auto& [name, patch] : changes["with"].Members()) {
            const std::vector<std::size_t> route = RouteTo(target, name);
            if (route.empty()) {
                Fail("\"with\" finds no node named \"" + name + "\"");
            }
            Merge(Descendant(target, route), patch, depth + static_cast<int>(route.size()));
        }
    }

    void AppendChildren(Json& target, const Json& children, int depth) {
        if (!children.IsArray() && !children.IsNull()) {
            Fail("\"children\" must be a list");
        }
        if (!target.Has("children")) {
            target.Set("children", Json::Array());
        }
        for (const Json& child : children.Items()) {
            target.Find("children")->Push(Expand(child, depth + 1));
        }
    }

    // The route holds only positions, so it must come from RouteTo on this same tree, unchanged
    // since.
    static Json& Descendant(Json& top, const std::vector<std::size_t>& route) {
        Json* node = &top;
        for (const std::size_t index : route) {
            node = &node->Find("children")->ItemAt(index);
        }
        return *node;
    }

    std::string sourceName;
    int nodeCount = 0;
    std::size_t byteCount = 0;
};

}  // namespace

Json ExpandLayout(const Json& layout, std::string_view sourceName) {
    return Expander(sourceName).Expand(layout, 0);
}

// A first letter from A to Z marks a component, so "Image" is one and "name" is not.
bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

}  // namespace engine
