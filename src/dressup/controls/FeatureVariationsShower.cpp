/*
 * Fills a sliding panel with one tile for each variation of an item that has a picture, and
 * carries the choice to the doll editor. Prepare rebuilds the strip, whose Init selects a tile and
 * reports it, so filling the panel runs through OnSelect just as a tap does. OnSelect dresses the
 * doll first and then redraws the item's own tile in the main strip. UpdateSelection goes the
 * opposite way, from the doll to the panel, and uses only calls that report nothing.
 */
#include "dressup/controls/FeatureVariationsShower.h"

#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemNames.h"
#include "dressup/catalogue/ItemPicture.h"
#include "dressup/controls/SelectButtonsContainer.h"
#include "dressup/editor/DollEditorManager.h"

namespace dressup {

ENGINE_COMPONENT(FeatureVariationsShower);

namespace {

constexpr float TILE_DISTANCE = 280;
constexpr float START_OFFSET = 23;

// The miniature, since only that shows all of an item's layers.
engine::Sprite PictureOf(const std::string& name) {
    engine::Sprite sprite = SmallPictureOf(name);
    sprite.SetName(name);
    return sprite;
}

// The item's tile in the item strip, unless that has been given to another item since it was tapped.
engine::Ref<SelectButton> TileOf(std::string_view itemName) {
    const engine::Ref<SelectButton> tile = Editor().lastClickedOptionButtonWithVariations;
    return tile && tile->ActiveSelf() && core::IsPictureOf(tile->ButtonName(), itemName) ? tile : nullptr;
}

void ShowOnTile(const std::string& variationName) {
    const engine::Ref<SelectButton> tile = TileOf(core::WithoutVariation(variationName));
    // A tile that already shows this variation is left alone, so its sprite isn't given up and
    // fetched again.
    if (!tile || tile->ButtonName() == variationName) return;
    const SelectButtonsContainer& strip = *Editor().featureButtonsContainer;
    // The old sprite has to be handed back before SetSprite, because DisposeSprite passes on
    // whatever the image shows at that moment.
    tile->DisposeSprite(strip.DisposeButtonSprite, true);
    tile->SetSprite(PictureOf(variationName), true, strip.UseSmallImages);
    // The new picture gives the tile a new name. SetSelectionTo marks it without raising OnSelect,
    // so the item isn't chosen a second time.
    Editor().featureButtonsContainer->SetSelectionTo(tile);
}

// Empty for the first variation.
std::string NameToSelect(const core::FeatureItem& item) {
    std::string wornName = Editor().GetSpriteNameByCategory(item.category);
    if (core::IsPictureOf(wornName, item.name)) return wornName;
    const engine::Ref<SelectButton> tile = TileOf(item.name);
    return tile ? tile->ButtonName() : std::string();
}

}  // namespace

void FeatureVariationsShower::OnBind() {
    SlidingPanel::OnBind();
    buttonsContainer = Require<SelectButtonsContainer>("variationStrip");
}

void FeatureVariationsShower::_init() {
    SlidingPanel::_init();
    buttonsContainer->OnSelect.Subscribe(this, &FeatureVariationsShower::OnSelect);
    // Clear calls this for the sprite of each button it releases, so it must be set before the
    // strip is first emptied.
    buttonsContainer->DisposeButtonSprite = [](const engine::Sprite& sprite) {
        Editor().unsubscribeFromSprite(sprite);
    };
    buttonsContainer->distanceBetweenButtons = TILE_DISTANCE;
    buttonsContainer->maxScrollOffset = START_OFFSET;
}

void FeatureVariationsShower::Prepare(const core::FeatureItem& item) {
    Init();
    buttonsContainer->Clear();
    currentFeatureItem = &item;
    for (const std::string& variation : item.variations) {
        // A variation without a picture is skipped, and the others still get their tiles.
        if (engine::Sprite sprite = PictureOf(core::WithVariation(item.name, variation))) {
            buttonsContainer->AddItem(std::move(sprite));
        } else {
            core::DebugLog::LogWarning("There is no sprite " + item.name);
        }
    }
    buttonsContainer->Init(NameToSelect(item));
}

void FeatureVariationsShower::OnSelect(const std::string& buttonName) {
    core::DebugLog::Log("OnSelect1 " + buttonName);
    const std::string variation = core::VariationOf(buttonName);
    if (variation.empty()) return;
    Editor().SelectItem(core::CategoryOf(buttonName), core::WithVariation(core::ItemIdOf(buttonName), variation), true,
                        true);
    ShowOnTile(buttonName);
}

void FeatureVariationsShower::UpdateSelection() {
    // HideAnimation empties the pointer, so an undo while the panel is closed changes nothing
    // here.
    if (!currentFeatureItem) return;
    std::string wornName = Editor().GetSpriteNameByCategory(currentFeatureItem->category);
    // When the doll wears something that has no button here, the old mark stays.
    if (const auto button = buttonsContainer->GetbuttonByName(wornName)) {
        buttonsContainer->SetSelectionTo(button);
        ShowOnTile(wornName);
    }
}

void FeatureVariationsShower::HideAnimation() {
    currentFeatureItem = nullptr;
    SlidingPanel::HideAnimation();
    buttonsContainer->PrepareToHide();
}

void FeatureVariationsShower::OnCloseClick() {
    Editor().HideVariations();
}

}  // namespace dressup
