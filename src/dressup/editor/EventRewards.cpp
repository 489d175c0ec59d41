/*
 * Gathers what the editor needs from events: the window entries for newly won prizes, and the tags
 * of the running event. Prizes in the effects category become animated entries, and all others
 * become pictures from the catalogue. Both lookups can fail, and then give a null entry.
 */
#include "dressup/editor/EventRewards.h"

#include "contests/effects/DollEffectsLoader.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemNames.h"
#include "dressup/catalogue/ItemPicture.h"
#include "dressup/doll/Doll.h"
#include "dressup/economy/PlayerInventory.h"
#include "dressup/editor/DollEditorManager.h"
#include "events/bridge/GameEventApiBridge.h"

namespace dressup {
namespace {

using Entry = EventRewardQueue::value_type;

Entry EffectEntry(const ItemInPlayerInventory& prize) {
    const auto effect = core::Game().dollEffectsLoader->GetDollEffectInfo(prize.IdInCategory());
    return effect ? std::make_shared<SpineEventRewardInWindowInfo>(prize.name, effect->spineAnimation, "animation")
                  : nullptr;
}

Entry PictureEntry(const ItemInPlayerInventory& prize, DollEditorManager& editor) {
    const core::FeatureItem* item = editor.GetFeatureItem(prize.name);
    if (!item) {
        core::DebugLog::LogError("The catalogue does not hold the prize " + prize.name);
        return nullptr;
    }
    // The inventory names the item, but a picture belongs to one variation, so the first one
    // stands for the prize.
    const std::string picture = core::WithVariation(item->name, FirstVariation(*item));
    return std::make_shared<SpriteEventRewardInWindowInfo>(prize.name, SmallPictureOf(picture));
}

}  // namespace

// Keeps the inventory's order and gives one entry per new item. A prize that was not found still
// takes its place as a null pointer, so the length matches the number of new items.
EventRewardQueue UnseenRewards(DollEditorManager& editor) {
    EventRewardQueue queue;
    for (const ItemInPlayerInventory& prize : PlayerInventory::GetAllNewItems()) {
        queue.push_back(prize.Category() == Doll::CATEGORY_EFFECTS ? EffectEntry(prize) : PictureEntry(prize, editor));
    }
    return queue;
}

std::vector<std::string> CurrentEventTags() {
    const events::GameEventRules* event = core::Game().gameEventApiBridge->GetCurrentEventInfo();
    return event ? event->DressUpTags() : std::vector<std::string>();
}

}  // namespace dressup
