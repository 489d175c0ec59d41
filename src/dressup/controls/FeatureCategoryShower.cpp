/*
 * Fills the item strip according to the category button that was selected. OnSelect takes the
 * category from the button's name, empties the strip and shows either the skin colours or the item
 * tiles. For items, the name of the tile to select is settled first, because it also decides which
 * variation a tile shows; the tiles are added next, and the strip's Init comes last. Pictures
 * obtained for tiles are given back to the editor through DisposeSprite when the strip drops them.
 */
#include "dressup/controls/FeatureCategoryShower.h"

#include <algorithm>

#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/FeatureCategory.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemNames.h"
#include "dressup/catalogue/ItemPicture.h"
#include "dressup/controls/SelectButtonsContainer.h"
#include "dressup/controls/SkinColorPickHandler.h"
#include "dressup/doll/Doll.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Lists.h"
#include "engine/data/Random.h"
#include "engine/data/Strings.h"
#include "engine/scene/Settings.h"

namespace dressup {

ENGINE_COMPONENT(FeatureCategoryShower);

namespace {

// An item with variations shows the one that is worn, or any of them.
std::string TileName(const core::FeatureItem& item, const std::string& wornName) {
    if (item.variations.empty()) return item.name;
    // Keeping the worn name lets the strip find this tile by the name that ShowItems passes to
    // Init.
    if (core::IsPictureOf(wornName, item.name)) return wornName;
    return core::WithVariation(item.name, engine::Random::Pick(item.variations));
}

// Empty when the player may pick nothing.
std::string FirstAvailableName(const std::vector<core::FeatureItem*>& items) {
    for (const core::FeatureItem* item : items) {
        core::DebugLog::Log("checking item " + item->id + "...");
        if (!Editor().IsItemAvailableToPick(item)) continue;
        return item->variations.empty() ? item->name : core::WithVariation(item->name, item->variations.front());
    }
    return {};
}

}  // namespace

void FeatureCategoryShower::Configure(engine::Settings& settings) {
    settings.Read("noneOptionSprite", noneOptionSprite);
}

void FeatureCategoryShower::OnBind() {
    categoryButtonsContainer = Require<SelectButtonsContainer>();
    featureOptionsButtonsContainer = GetNode().Parent()->Require<SelectButtonsContainer>("itemStrip");
    skinColorPickHandler = GetNode().Parent()->Require<SkinColorPickHandler>("skinStrip");
}

void FeatureCategoryShower::OnCreate() {
    featureOptionsButtonsContainer->UseInnerImages = true;
    featureOptionsButtonsContainer->DisposeButtonSprite = [this](const engine::Sprite& sprite) {
        DisposeSprite(sprite);
    };
    categoryButtonsContainer->OnSelect.Subscribe(this, &FeatureCategoryShower::OnSelect);
    categoryButtonsContainer->selectFirstIfSelectedClicked = false;
}

void FeatureCategoryShower::DisposeSprite(const engine::Sprite& sprite) {
    // The none picture comes from the settings and not from SmallPictureOf, so there is nothing to
    // give back for it.
    if (sprite != noneOptionSprite) Editor().unsubscribeFromSprite(sprite);
}

void FeatureCategoryShower::OnSelect(const std::string& buttonName) {
    // Only the part after the last underscore counts: "tab_hair" gives "hair".
    selectedCategory = engine::Split(buttonName, '_').back();
    // Clearing comes before the branch, so a category the editor does not know leaves an empty
    // strip instead of the previous category's tiles.
    featureOptionsButtonsContainer->Clear();

    const bool skin = Doll::IsSkin(selectedCategory);
    skinColorPickHandler->SetActive(skin);
    featureOptionsButtonsContainer->SetActive(!skin);
    if (skin) {
        ShowSkinColors();
    } else if (const core::FeatureCategory* category = Editor().GetFeatureCategory(selectedCategory)) {
        ShowItems(*category);
    }
}

void FeatureCategoryShower::ShowSkinColors() {
    skinColorPickHandler->Prepare();
    Editor().ShowColorPickButton(true);
}

void FeatureCategoryShower::ShowItems(const core::FeatureCategory& category) {
    SelectButtonsContainer& strip = *featureOptionsButtonsContainer;
    strip.UseSmallImages = category.smallIcon;
    // Both flags follow from the none tile: falling back to the first tile when the selected one
    // is tapped makes sense only if that first tile means wearing nothing. AddNoneTile must
    // therefore run before the items are added.
    strip.firstIsNone = strip.selectFirstIfSelectedClicked = !category.noNoneButton;
    if (strip.firstIsNone) AddNoneTile();

    const std::vector<core::FeatureItem*> items = Editor().GetFeatureItemsByCategory(category.id);
    const std::string wornName = Editor().GetSpriteNameByCategory(category.id);
    core::DebugLog::Log("featureName: " + wornName);
    const std::string nameToSelect =
        wornName.empty() && category.selectFirstIfNone ? FirstAvailableName(items) : wornName;
    // Passing nameToSelect and not wornName matters when nothing is worn: the first available item
    // then shows exactly its first variation, where TileName would otherwise pick one at random
    // that Init might not find.
    for (const core::FeatureItem* item : items) AddTile(*item, nameToSelect);

    // This wins over selectFirstIfNone: if a category sets both and nothing is worn, the name
    // found above is not selected.
    const bool pickNothing = wornName.empty() && category.dontPickAutomatically;
    strip.Init(pickNothing ? SelectButtonsContainer::NOTHING : std::string_view(nameToSelect));
}

void FeatureCategoryShower::AddNoneTile() {
    // The name is set on a copy, so the sprite from the settings can serve the next category under
    // another name.
    engine::Sprite sprite = noneOptionSprite;
    sprite.SetName(core::NoneButtonName(selectedCategory));
    featureOptionsButtonsContainer->AddItem(std::move(sprite));
}

void FeatureCategoryShower::AddTile(const core::FeatureItem& item, const std::string& wornName) {
    const std::string name = TileName(item, wornName);
    engine::Sprite sprite = SmallPictureOf(name);
    // An item without a picture gets no tile, and the rest of the strip is still filled.
    if (!sprite) {
        core::DebugLog::LogWarningFormat("There is no sprite {} {}", item.name, name);
        return;
    }
    sprite.SetName(name);
    // The test uses the item's own name and not the tile's, so a new item is marked whichever
    // variation it shows.
    const bool isNew = engine::Holds(Editor().NewItems, item.name);
    featureOptionsButtonsContainer->AddItem(std::move(sprite), {}, isNew ? SelectButtonsContainer::OPTION_NEW : 0);
}

}  // namespace dressup
