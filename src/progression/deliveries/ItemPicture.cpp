/*
 * Fetches an item's sprite by name from the doll editor, asking for the mini, non-background one.
 */
#include "progression/deliveries/ItemPicture.h"

#include "core/game/GManager.h"
#include "dressup/editor/DollEditorManager.h"

namespace progression {

engine::Sprite SmallPictureOf(std::string_view itemName) {
    return core::Game().dollEditorManager->GetSpriteByName(itemName, /*bg=*/false, /*mini=*/true);
}

}  // namespace progression
