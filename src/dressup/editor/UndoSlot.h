#pragma once

#include <optional>

#include "core/records/DollData.h"

namespace dressup {

// The one step that the player can take back. A slider changes the doll many times in one step, so a look can also
// be staged, and become the undo copy when the drag ends.
class UndoSlot {
public:
    explicit UndoSlot(const core::DollData& record) : record(record) {}

    void Remember() { undoDollData = record.Clone(); }
    void Stage() { tempUndoDollData = record.Clone(); }
    void RememberStaged() { undoDollData = tempUndoDollData; }

    // The look as it is now when nothing is remembered.
    core::DollData Recall() const { return undoDollData.value_or(record); }

private:
    const core::DollData& record;
    std::optional<core::DollData> undoDollData;
    std::optional<core::DollData> tempUndoDollData;
};

}  // namespace dressup
