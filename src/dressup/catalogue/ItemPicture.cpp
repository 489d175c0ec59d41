/*
 * Goes through the editor, asking for a miniature that is not a background.
 */
#include "dressup/catalogue/ItemPicture.h"

#include "dressup/editor/DollEditorManager.h"

namespace dressup {

engine::Sprite SmallPictureOf(std::string_view itemName) {
    return Editor().GetSpriteByName(itemName, /*bg=*/false, /*mini=*/true);
}

}  // namespace dressup
