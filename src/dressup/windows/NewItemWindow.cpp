/*
 * Announces a single item: Show picks a picture for it, limits its size and opens the window, and
 * Hide records in the preferences that this was done. itemName carries the key for that record
 * from one to the other.
 */
#include "dressup/windows/NewItemWindow.h"

#include "core/logging/DebugLog.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemNames.h"
#include "dressup/catalogue/ItemPicture.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Preferences.h"
#include "engine/data/Random.h"
#include "engine/ui/Image.h"

namespace dressup {

ENGINE_COMPONENT(NewItemWindow);

namespace {

constexpr float LARGEST_SIDE = 160;

// Of an item with variations, the one that the doll wears, or else any.
std::string PictureOf(const core::FeatureItem& item) {
    // Also keeps an empty list away from the random pick below.
    if (item.variations.empty()) {
        return item.name;
    }
    const std::string worn = Editor().GetSpriteNameByCategory(item.category);
    return core::IsPictureOf(worn, item.name) ? worn
                                              : core::WithVariation(item.name, engine::Random::Pick(item.variations));
}

}  // namespace

void NewItemWindow::OnBind() {
    BaseWindow::OnBind();
    itemImage = Require<engine::Image>("itemImage");
}

void NewItemWindow::_init() {
    BaseWindow::_init();
    OnClick("okButton", &BaseWindow::CloseButtonClick);
}

void NewItemWindow::Show(const core::FeatureItem* item) {
    if (!item) {
        core::DebugLog::LogWarning("NewItemWindow cannot be shown: FeatureItem item == null");
        return;
    }
    itemName = item->name;
    pictureName = PictureOf(*item);
    const engine::Sprite picture = SmallPictureOf(pictureName);
    itemImage->SetSprite(picture);
    // Each side is capped on its own, and nothing is enlarged: 90 by 120 stays as it is.
    itemImage->GetNode().SetSize({std::min(picture.Size().x, LARGEST_SIDE), std::min(picture.Size().y, LARGEST_SIDE)});
    BaseWindow::Show();
}

void NewItemWindow::Hide() {
    // The key uses the item's name and not the picture's, so it is the same whichever variation
    // was shown: "hat" gives "hat_window_shown".
    engine::Preferences::SetString(itemName + "_window_shown", "1");
    engine::Preferences::Save();
    BaseWindow::Hide();
}

}  // namespace dressup
