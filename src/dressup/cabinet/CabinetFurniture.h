#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace dressup {

// The carpentry of the cabinet, on the content of its scroll view. It lines up the shelves and what stands on them,
// fits the piece to the screen's width, and stands it on the floor however few rows it has.
//
// Layout: the fields of Measures.
class CabinetFurniture final : public engine::Component {
public:
    static constexpr int PER_SHELF = 2;

    struct Measures {
        // In the units of the piece, before it is scaled.
        float rowHeight = 0;
        float standDepth = 0;  // From the top of a row down to the foot of what stands in it.
        float narrowest = 0;
        float widest = 0;
        float postWidth = 0;
        float topHeight = 0;   // Crest and crown, above the first row.
        float baseHeight = 0;  // Drawers and feet, below the last one.
        float floorDepth = 0;  // From the last row down to where wall and floor meet.
        float largestScale = 1;
        // In canvas units.
        float sideMargin = 0;
        float spaceAbove = 0;
        float spaceBelow = 0;
    };

    // Gives the object the next free spot, where it stands on its lower edge.
    void Add(engine::Ref<engine::Node> object) { objects.push_back(std::move(object)); }
    // To be called when shelves or objects have been added. A change of the screen's size is noticed unasked.
    void Arrange();

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnUpdate() override;

    void FitToScreen(int rows);
    void PutOnShelf(engine::Node& object, int index) const;

    Measures measures;
    engine::Ref<engine::Node> piece;
    engine::Ref<engine::Node> floor;
    engine::Ref<engine::Node> shelvesParent;
    std::vector<engine::Ref<engine::Node>> objects;
    engine::Ref<engine::Node> ornament;  // Fills the free half of the last shelf.
    engine::Vec2 arrangedFor;
};

}  // namespace dressup
