/*
 * Loads content in stages and then builds the category strip and the doll from it. Each bundle
 * passes its pictures to the sprite lookup and its records to the editor, and items not seen
 * before are marked as new on the way. BuildCategories adds the built-in categories, links
 * everything, and then walks the sorted list to make buttons and elements. The builder remembers
 * the last new item between these stages, so that CheckLastNewItemShown can present it afterwards.
 */
#include "dressup/catalogue/CatalogueBuilder.h"

#include <algorithm>

#include "core/behaviours/Blinking.h"
#include "core/behaviours/SceneObjectActivationChain.h"
#include "core/configuration/GameConfigurator.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/ContentUpdate.h"
#include "core/records/ItemNames.h"
#include "core/records/UpdatesData.h"
#include "dressup/catalogue/SpriteLookup.h"
#include "dressup/controls/SelectButtonContainterWithTabs.h"
#include "dressup/doll/Doll.h"
#include "dressup/editor/DollEditorManager.h"
#include "dressup/editor/EditorTabs.h"
#include "dressup/windows/NewItemWindow.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/data/Lists.h"
#include "engine/data/Log.h"
#include "engine/data/Preferences.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"
#include "engine/render/SpriteRenderer.h"

namespace dressup {

using core::DebugLog;
using core::FeatureCategory;
using core::Game;

namespace {

std::optional<core::ContentUpdate> ReadContent(engine::Bundle& bundle) {
    const std::vector<std::string>& files = bundle.AllFiles();
    // The search runs backwards, so the last ".asset" file of the bundle is the one that counts.
    const auto record =
        std::find_if(files.rbegin(), files.rend(), [](const std::string& file) { return file.ends_with(".asset"); });
    if (record == files.rend()) {
        return std::nullopt;
    }
    try {
        const engine::AssetScope scope(bundle);
        return engine::FromJson<core::ContentUpdate>(bundle.Read(*record), bundle.Describe(*record));
    } catch (const engine::DataError& error) {
        // A record that cannot be parsed costs only its own bundle; start-up goes on with the
        // others.
        engine::LogWarning(error.what());
        return std::nullopt;
    }
}

}  // namespace

void CatalogueBuilder::AddBuiltInItems() {
    // Built-in items are appended, while those of bundles are inserted at the front, so a bundle's
    // item wins a lookup whichever is added first.
    std::ranges::copy(core::Configuration().featureItemList.items, std::back_inserter(editor.featureItems));
}

void CatalogueBuilder::AddBundle(const std::shared_ptr<engine::Bundle>& bundle) {
    const std::optional<core::ContentUpdate> content = bundle ? ReadContent(*bundle) : std::nullopt;
    if (!content) {
        return;
    }
    // The bundle's pictures are indexed before the category buttons are looked up by name further
    // down.
    sprites.AddBundle(bundle);

    // The bundle's name is lowered before the comparison, so the list must hold its names in lower
    // case.
    const bool isNew = engine::Holds(Game().updatesAfterFirstTime, engine::ToLower(content->name));
    DebugLog::LogFormat("ContentUpdate Exists: {0} afterFirstRun:{1}", content->name, engine::FlagText(isNew));
    for (const auto& item : content->items) {
        // Two bundles may bring the same item, and one tap must clear its mark.
        if (isNew && !engine::Preferences::HasKey(item->name + "_shown") &&
            !engine::Holds(editor.NewItems, item->name)) {
            editor.AddToNew(item->name);
            // Each new item replaces the one before, so the last of the last bundle remains. The
            // plain pointer stays valid because AddContent below puts the shared record into the
            // catalogue.
            lastNewItem = item.get();
        }
    }
    for (const auto& category : content->categories) {
        category->buttonSprite = editor.GetSpriteByName(core::CategoryButtonName(category->id));
    }
    editor.AddContent(*content);
}

// Uses a key of its own, "_window_shown", apart from the "_shown" that governs the mark. Of
// several new items only the last gets a window, and without any new item nothing happens.
void CatalogueBuilder::CheckLastNewItemShown() const {
    if (lastNewItem && !engine::Preferences::HasKey(lastNewItem->name + "_window_shown")) {
        DebugLog::Log("newItemWindow.Show " + lastNewItem->name);
        Game().newItemWindow->Show(lastNewItem);
    }
}

void CatalogueBuilder::BuildCategories() {
    DebugLog::Log("InitCategories()");
    DebugLog::LogFormat("categoryButtons {0}", engine::Resources::List("art/CategoryButtons").size());
    std::ranges::copy(core::Configuration().startFeatureCategories.list, std::back_inserter(editor.featureCategories));
    // Linking waits for the built-in categories, so that sorting and rules cover them together
    // with those of the bundles.
    editor.Link();
    DebugLog::LogFormat("featureCategories.Count = {0}", editor.featureCategories.size());
    if (Game().updatesData) {
        Game().updatesData->ApplyRedefinitions(editor.featureItems);
    }

    // The tabs must exist before AddButton puts buttons into them by index. The loop follows the
    // order that Link has just made, so buttons are added by priority.
    editor.categoryButtonsContainer->Clear();
    editor.categoryButtonsContainer->InitTabs(EditorTabs::NAMES.size());
    for (const auto& category : editor.featureCategories) {
        AddButton(*category);
        EnsureElement(*category);
    }
    // Comes last, because the eyes and the pet's body may be elements that the loop above has only
    // just created.
    BringDollToLife();
}

void CatalogueBuilder::AddButton(const FeatureCategory& category) {
    // The strip knows a button by its picture's name.
    engine::Sprite picture = category.buttonSprite;
    picture.SetName(core::CategoryButtonName(category.id));
    // The availability check captures this builder, which must therefore live as long as the strip
    // can call it.
    editor.categoryButtonsContainer->AddItemToTab(
        EditorTabs::IndexOf(category), picture, std::nullopt, engine::Holds(editor.NewItems, category.id) ? 1 : 0,
        category.id, [this](const std::string& id) { return editor.CategoryAvailabilityCheck(id); });
}

void CatalogueBuilder::EnsureElement(const FeatureCategory& category) {
    Doll& doll = *editor.doll;
    const bool needsOne = category.id != Doll::CATEGORY_BACKGROUND && category.id != Doll::CATEGORY_SKIN;
    // The first check runs for every category, background and skin included; those two are merely
    // never given a new element here. The second check, with true, is made only when an element is
    // about to be created.
    if (!doll.CheckHasCorrectElement(category, false) && needsOne) {
        doll.CheckHasCorrectElement(category, true);
        doll.CreateElement(category);
    }
}

void CatalogueBuilder::BringDollToLife() {
    const core::GameConfigurator& configurator = *Game().configurator;
    if (const auto eyes = editor.GetElementByCategory(configurator.configuration.eyesCategory)) {
        const auto blinking = configurator.blinking->Require<core::Blinking>();
        blinking->Init(eyes);
        // Opens the eyes when the doll is prepared for a photo, so that a blink is not caught in
        // the picture.
        editor.PrepareDollToPhoto.Subscribe(blinking.Get(), &core::Blinking::OpenEyes);
    }
    const auto petBody = editor.GetElementByCategory(configurator.configuration.petBodyCategory);
    // Needs both a pet on the doll and a shadow in the scene; if either is absent the step is
    // skipped.
    if (petBody && configurator.petShadow) {
        petBody->GetNode().Add<core::SceneObjectActivationChain>()->list.push_back(configurator.petShadow.Get());
    }
}

}  // namespace dressup
