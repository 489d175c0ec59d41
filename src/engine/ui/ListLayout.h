#pragma once

#include <boost/describe/enum.hpp>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(ListDirection, Column, Row)
// Start is the top or the left.
BOOST_DEFINE_ENUM_CLASS(ListAlignment, Start, Center, End)

// Lines up its node's active children, from the top or the left, every frame. It sets their positions and leaves
// their sizes, scales and anchors alone. Lists inside it are arranged first.
//
// The fields are also the layout's settings.
class ListLayout final : public Component {
public:
    ListDirection direction = ListDirection::Column;
    // Above 1 it makes a grid: a column of rows with this many children each, or a row of such columns.
    int perLine = 1;
    float spacing = 0;
    float crossSpacing = 0;  // Between the children of one line of a grid.
    Insets padding;
    ListAlignment align = ListAlignment::Start;
    ListAlignment crossAlign = ListAlignment::Center;
    bool fit = false;  // Makes the node as long as its children, as the content of a scroll view needs.

    // Arranges now, for code that needs the positions before the frame's end.
    void Rebuild();

private:
    void Configure(Settings& settings) override;
    void OnLayout() override { Rebuild(); }
};

// Leaves its node out of the parent's list: for a background or a badge.
class IgnoreLayout final : public Component {};

}  // namespace engine
