#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Describe.h"

namespace dressup {

// An item that the player has won. It is new until its reward window has been seen.
struct ItemInPlayerInventory {
    ItemInPlayerInventory() = default;
    explicit ItemInPlayerInventory(std::string name) : name(std::move(name)), newItemInInventory(true) {}

    const std::string& Name() const { return name; }
    bool NewItemInInventory() const { return newItemInInventory; }
    std::string Category() const;
    std::string IdInCategory() const;
    void SetItemNotNew() { newItemInInventory = false; }

    std::string name;
    bool newItemInInventory = false;
};
BOOST_DESCRIBE_STRUCT(ItemInPlayerInventory, (), (name, newItemInInventory))

// The inventory's entries in the order of their winning, one for each name.
struct PlayerInventoryInfo {
    const std::vector<ItemInPlayerInventory>& Items() const { return _itemsList; }
    ItemInPlayerInventory* Find(std::string_view name);
    void OnAfterDeserialize();

    std::vector<ItemInPlayerInventory> _itemsList;
};
BOOST_DESCRIBE_STRUCT(PlayerInventoryInfo, (), (_itemsList))

// The prizes of contests and events, which are the player's for good and cost nothing to wear. They are kept in the
// preferences store, apart from the save; nothing is cached between calls.
class PlayerInventory {
public:
    static constexpr std::string_view PLAYER_INVENTORY = "PLAYER_INVENTORY";

    // An unreadable inventory counts as empty.
    static PlayerInventoryInfo Info();
    static void SetInfo(const PlayerInventoryInfo& info);

    static bool HasItem(std::string_view name);
    // A name that is already held keeps its entry and its mark.
    static void AddItem(ItemInPlayerInventory entry);
    static void RemoveItem(std::string_view name);

    static std::vector<ItemInPlayerInventory> GetAllNewItems();
    static bool IsItemNew(std::string_view name);
    static void SetItemViewed(std::string_view name);
};

}  // namespace dressup
