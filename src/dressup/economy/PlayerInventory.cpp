/*
 * Reads and writes the list of won prizes as one JSON text in the preferences. A call parses the
 * stored text afresh, works on its own copy and, to change something, writes the whole copy back
 * through SetInfo. A change to a list from Info() is therefore lost unless SetInfo follows, and an
 * old copy stored later would undo what was written in between.
 */
#include "dressup/economy/PlayerInventory.h"

#include <algorithm>
#include <set>

#include "core/records/ItemNames.h"
#include "engine/data/Log.h"
#include "engine/data/Preferences.h"
#include "engine/data/Record.h"

namespace dressup {

std::string ItemInPlayerInventory::Category() const {
    return core::CategoryOf(name);
}

std::string ItemInPlayerInventory::IdInCategory() const {
    return core::ItemIdOf(name);
}

// The pointer leads into the list itself, so the entry can be changed through it, but adding or
// erasing entries may leave it dangling.
ItemInPlayerInventory* PlayerInventoryInfo::Find(std::string_view name) {
    const auto found = std::ranges::find(_itemsList, name, &ItemInPlayerInventory::name);
    return found == _itemsList.end() ? nullptr : &*found;
}

// The insert reports false for a name already seen, so the first entry wins and the order stays:
// A, B, A becomes A, B.
void PlayerInventoryInfo::OnAfterDeserialize() {
    std::set<std::string> seen;
    std::erase_if(_itemsList, [&seen](const auto& entry) { return !seen.insert(entry.name).second; });
}

PlayerInventoryInfo PlayerInventory::Info() {
    try {
        return engine::FromJson<PlayerInventoryInfo>(engine::Preferences::GetString(PLAYER_INVENTORY, "{}"),
                                                     PLAYER_INVENTORY);
    } catch (const engine::DataError& error) {
        engine::Log(error.what());
        return {};
    }
}

void PlayerInventory::SetInfo(const PlayerInventoryInfo& info) {
    engine::Preferences::SetString(PLAYER_INVENTORY, engine::ToJson(info));
    // A prize is given once, so it must outlive a crash.
    engine::Preferences::Save();
}

bool PlayerInventory::HasItem(std::string_view name) {
    return Info().Find(name) != nullptr;
}

void PlayerInventory::AddItem(ItemInPlayerInventory entry) {
    PlayerInventoryInfo info = Info();
    if (!info.Find(entry.name)) {
        info._itemsList.push_back(std::move(entry));
    }
    SetInfo(info);
}

void PlayerInventory::RemoveItem(std::string_view name) {
    PlayerInventoryInfo info = Info();
    std::erase_if(info._itemsList, [name](const auto& entry) { return entry.name == name; });
    SetInfo(info);
}

std::vector<ItemInPlayerInventory> PlayerInventory::GetAllNewItems() {
    std::vector<ItemInPlayerInventory> entries = Info()._itemsList;
    std::erase_if(entries, [](const auto& entry) { return !entry.newItemInInventory; });
    return entries;
}

bool PlayerInventory::IsItemNew(std::string_view name) {
    PlayerInventoryInfo info = Info();
    const ItemInPlayerInventory* entry = info.Find(name);
    return entry && entry->newItemInInventory;
}

// The mark is cleared in a local copy and lasts only through SetInfo; an unknown name writes
// nothing.
void PlayerInventory::SetItemViewed(std::string_view name) {
    PlayerInventoryInfo info = Info();
    if (ItemInPlayerInventory* entry = info.Find(name)) {
        entry->SetItemNotNew();
        SetInfo(info);
    }
}

}  // namespace dressup
