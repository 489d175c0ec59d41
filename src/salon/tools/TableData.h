#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace salon {

// The slots of one screen of the table.
struct SetOfSlotOnTable {
    std::vector<engine::Template> slots;
};
BOOST_DESCRIBE_STRUCT(SetOfSlotOnTable, (), (slots))

struct CreatedSlotsListData {
    int displacementSpeed = 0;  // Of the table's slide, in world units a second.
};
BOOST_DESCRIBE_STRUCT(CreatedSlotsListData, (), (displacementSpeed))

struct ToolsMoverData {
    float toolReturnSpeed = 10;  // Of the flight back to the table, in world units a second.
    float toolRotateTimeSec = 1;
};
BOOST_DESCRIBE_STRUCT(ToolsMoverData, (), (toolReturnSpeed, toolRotateTimeSec))

}  // namespace salon
