/*
 * Computes the size and place of the cabinet, its floor, its shelves and the objects on them from
 * the Measures and the parent's size. Arrange first fits the piece to the screen, because the
 * shelf cells are cut from the width set there, and then places rows and objects by index.
 * OnUpdate repeats this when the parent's size differs from the one last used.
 */
#include "dressup/cabinet/CabinetFurniture.h"

#include <algorithm>

#include "engine/scene/Settings.h"

namespace dressup {

// Boost.Describe knows only the fields listed here, so a new field of Measures must be added to
// this list as well.
BOOST_DESCRIBE_STRUCT(CabinetFurniture::Measures, (),
                      (rowHeight, standDepth, narrowest, widest, postWidth, topHeight, baseHeight, floorDepth,
                       largestScale, sideMargin, spaceAbove, spaceBelow))

ENGINE_COMPONENT(CabinetFurniture);

void CabinetFurniture::Configure(engine::Settings& settings) {
    settings.ReadAll(measures);
}

void CabinetFurniture::OnBind() {
    piece = Require("piece");
    floor = Require("floor");
    shelvesParent = Require("shelvesParent");
    ornament = Require("ornament");
}

void CabinetFurniture::OnUpdate() {
    if (GetNode().Parent()->Size() != arrangedFor) {
        Arrange();
    }
}

void CabinetFurniture::Arrange() {
    const int rows = shelvesParent->ChildCount();
    FitToScreen(rows);

    // The rows are listed from the bottom up, so that each board is drawn over the row below it.
    for (int row = 0; row < rows; ++row) {
        // With three rows, child 2 is the top row at 0 and child 0 the lowest, two row heights
        // down.
        shelvesParent->Child(rows - 1 - row)->SetAnchoredPosition({0, -measures.rowHeight * static_cast<float>(row)});
    }
    for (int index = 0; index < static_cast<int>(objects.size()); ++index) {
        PutOnShelf(*objects[index], index);
    }
    const int count = static_cast<int>(objects.size());
    // With five objects the ornament takes index 5, the right half of the third shelf. With an
    // even count it would start a shelf that does not exist, so it is hidden.
    ornament->SetActive(count % PER_SHELF != 0);
    PutOnShelf(*ornament, count);
}

void CabinetFurniture::FitToScreen(int rows) {
    arrangedFor = GetNode().Parent()->Size();
    const float scale = std::min(arrangedFor.x / measures.narrowest, measures.largestScale);
    // The width is in the piece's own units, hence the division by the scale. If narrowest is 500,
    // widest 800, largestScale 1.5 and sideMargin 20, a screen 1000 wide gives scale 1.5 and width
    // 960 / 1.5 = 640.
    const float width =
        engine::Clamp((arrangedFor.x - 2 * measures.sideMargin) / scale, measures.narrowest, measures.widest);
    const float rowsHeight = measures.rowHeight * static_cast<float>(rows);

    const float neededHeight =
        measures.spaceAbove + (measures.topHeight + rowsHeight + measures.baseHeight) * scale + measures.spaceBelow;
    // The content is never shorter than the screen, and any spare height is split evenly above and
    // below the piece.
    const float height = std::max(neededHeight, arrangedFor.y);
    const float firstRowTop = (height - neededHeight) / 2 + measures.spaceAbove + measures.topHeight * scale;

    GetNode().SetSizeDelta({0, height});
    piece->SetLocalScale(scale);
    piece->SetSizeDelta({width, rowsHeight});
    piece->SetAnchoredPosition({0, -firstRowTop});
    floor->SetSizeDelta({floor->SizeDelta().x, height - firstRowTop - (rowsHeight + measures.floorDepth) * scale});
}

void CabinetFurniture::PutOnShelf(engine::Node& object, int index) const {
    const float cellWidth = (piece->Size().x - 2 * measures.postWidth) / PER_SHELF;
    const int row = index / PER_SHELF;
    // Columns are counted from the middle: with two to a shelf they are -0.5 and 0.5, so index 3
    // stands in row 1, half a cell to the right.
    const float column = static_cast<float>(index % PER_SHELF) - (PER_SHELF - 1) / 2.0F;
    const engine::Vec2 cellTop(cellWidth * column, -measures.rowHeight * static_cast<float>(row));
    object.SetAnchors({0.5F, 1}, {0.5F, 1});
    // The pivot is taken into account so that the foot lands at standDepth. An object 100 high
    // with its pivot at 0.5 and a standDepth of 300 is put at -250 in the first row, and its foot
    // is at -300.
    object.SetAnchoredPosition(cellTop - engine::Vec2(0, measures.standDepth - object.Size().y * object.Pivot().y));
}

}  // namespace dressup
