#pragma once

#include <vector>

namespace core {
struct SaveData;
}  // namespace core

// How many places the cabinet shows, and what stands between them.
namespace dressup {

// Enough for every stored doll to stand at her id, and at least one.
int PlacesForDolls(const core::SaveData& save);

// Whether the next thing on the shelves is a promotion tile. A frequency of 1 would leave no room for dolls and counts
// as 2; one below 1 means no tiles.
bool IsTileDue(int objectsSoFar, int frequency);

// Slots count from 1, and those past the table cost what its last one does.
int ChallengesForSlot(const std::vector<int>& table, int slotNumber);

}  // namespace dressup
