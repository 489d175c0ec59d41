#include "progression/deliveries/ItemPicture.h"

#include "core/game/GManager.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemNames.h"
#include "dressup/editor/DollEditorManager.h"

namespace progression {

engine::Sprite SmallPictureOf(std::string_view itemName) {
    dressup::DollEditorManager& editor = *core::Game().dollEditorManager;
    const core::FeatureItem* item = editor.GetFeatureItem(itemName);
    if (item && !item->variations.empty()) {
        return editor.GetSpriteByName(core::WithVariation(item->name, item->variations.front()), false, true);
    }
    return editor.GetSpriteByName(itemName, false, true);
}

}  // namespace progression
