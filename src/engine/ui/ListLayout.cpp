/*
 * Lines up a node's children in a row, a column or a grid. Rebuild first settles the lists among
 * the children, then splits the children into lines, adds up the lines along the direction, may
 * resize the node to that sum, and only then places each child. Lines follow one another along the
 * direction, and the children of a line stand side by side across it.
 */
#include "engine/ui/ListLayout.h"

#include <algorithm>
#include <span>

#include "engine/scene/Settings.h"

namespace engine {

ENGINE_COMPONENT(ListLayout);
ENGINE_COMPONENT(IgnoreLayout);

namespace {

constexpr float IN_PLACE = 0.001F;

using Line = std::span<Node* const>;

float ShareBefore(ListAlignment alignment) {
    return alignment == ListAlignment::Start ? 0 : alignment == ListAlignment::Center ? 0.5F : 1;
}

std::vector<Node*> ArrangedChildren(const Node& node) {
    std::vector<Node*> children;
    for (const auto& child : node.OwnedChildren()) {
        if (!child->ActiveSelf() || child->Get<IgnoreLayout>()) continue;
        // Inner lists go first, as a fitting one changes the size that is measured later. Lists
        // below a child without an enabled one are not reached from here.
        if (const Ref<ListLayout> inner = child->Get<ListLayout>(); inner && inner->Enabled()) inner->Rebuild();
        children.push_back(child.get());
    }
    return children;
}

std::vector<Line> SplitIntoLines(Line children, size_t perLine) {
    std::vector<Line> lines;
    // A perLine of 0 would not advance, so the caller raises it to 1. Seven children by three make
    // lines of 3, 3 and 1.
    for (size_t first = 0; first < children.size(); first += perLine) {
        lines.push_back(children.subspan(first, std::min(perLine, children.size() - first)));
    }
    return lines;
}

float Thickness(Line line, int axis) {
    float thickness = 0;
    for (const Node* child : line) thickness = std::max(thickness, child->Size()[axis]);
    return thickness;
}

// The corner is measured from the parent's top left, downwards.
void PutTopLeft(Node& child, Vec2 corner, const Rect& parent) {
    const Rect own = child.LocalRect();
    // The child's own rectangle accounts for its pivot: with the parent's top at 100, a corner 10
    // down and a child reaching 20 above its pivot, y is 70.
    const Vec2 position{parent.Min().x + corner.x - own.Min().x, parent.Max().y - corner.y - own.Max().y};
    if (Distance(Vec2(child.LocalPosition()), position) > IN_PLACE) child.SetLocalPosition(position);
}

}  // namespace

void ListLayout::Configure(Settings& settings) {
    settings.Read("direction", direction);
    settings.Read("perLine", perLine);
    settings.Read("spacing", spacing);
    settings.Read("crossSpacing", crossSpacing);
    settings.Read("padding", padding);
    settings.Read("align", align);
    settings.Read("crossAlign", crossAlign);
    settings.Read("fit", fit);
}

void ListLayout::Rebuild() {
    Node& node = GetNode();
    const int along = direction == ListDirection::Row ? 0 : 1;
    const int across = 1 - along;
    const Vec2 before{padding.left, padding.top};
    const Vec2 margins = before + Vec2(padding.right, padding.bottom);
    const std::vector<Node*> children = ArrangedChildren(node);
    const std::vector<Line> lines = SplitIntoLines(children, std::max(perLine, 1));

    // Starts one gap short, as each line adds one: three lines of 50 with a spacing of 10 come to
    // 170.
    float length = lines.empty() ? 0 : -spacing;
    for (const Line line : lines) length += Thickness(line, along) + spacing;
    if (fit && !Approximately(node.Size()[along], length + margins[along])) {
        Vec2 size = node.Size();
        size[along] = length + margins[along];
        node.SetSize(size);
    }

    // Read after the resizing, which changes it.
    const Rect rect = node.LocalRect();
    const Vec2 room = rect.Size() - margins;
    Vec2 corner;
    // Content longer than the room makes the spare room negative, so it sticks out evenly at
    // Center and before the start at End.
    corner[along] = before[along] + (room[along] - length) * ShareBefore(align);
    for (const Line line : lines) {
        // A grid's last line keeps to the places of a full one.
        const float cell = Thickness(line, across) + crossSpacing;
        const float span = cell * static_cast<float>(std::max(perLine, 1)) - crossSpacing;
        corner[across] = before[across] + (room[across] - span) * ShareBefore(crossAlign);
        for (Node* child : line) {
            PutTopLeft(*child, corner, rect);
            corner[across] += cell;
        }
        corner[along] += Thickness(line, along) + spacing;
    }
}

}  // namespace engine
