/*
 * Drives the making of a content bundle around one record and the folder named after it. Fill
 * brings the record in line with the folder through PackageSurvey, InitUpdateMakerRuntime loads
 * the pictures into a sprite cache and indexes the items, and GenerateMiniatures runs that loading
 * first and then renders from the cache. The index holds plain pointers into the record, so it has
 * to be rebuilt after the record's items or layers change.
 */
#include "dressup/tools/UpdateMaker.h"

#include "core/game/SceneLinks.h"
#include "core/logging/DebugLog.h"
#include "core/records/ItemNames.h"
#include "dressup/tools/MiniatureMaker.h"
#include "dressup/tools/PackageSurvey.h"
#include "engine/data/Files.h"
#include "engine/data/Lists.h"

#include <algorithm>

namespace dressup {

using core::DebugLog;
using engine::Files;

ENGINE_COMPONENT(UpdateMaker);

// Reads the record's name, so callers must have checked that there is a record.
std::string UpdateMaker::ContentFolder() const {
    return dataFolder + "/BundledAssets/" + contentUpdate->name;
}

// A project path that starts at "Assets", for the packing lists; it does not depend on dataFolder.
// ContentFolder gives the place on disk.
std::string UpdateMaker::AssetPath(const std::string& name) const {
    return "Assets/BundledAssets/" + contentUpdate->name + "/" + name;
}

// No value means that there is no record or folder, while an existing folder without files gives
// an empty list. Only the first makes Fill stop.
std::optional<std::vector<std::string>> UpdateMaker::FileNames() const {
    if (!contentUpdate || !Files::FolderExists(ContentFolder())) {
        return std::nullopt;
    }
    DebugLog::Log("ContentUpdate exists");
    std::vector<std::string> files = Files::List(ContentFolder());
    std::ranges::transform(files, files.begin(), Files::NameOf);
    return files;
}

bool UpdateMaker::HasRecord() const {
    if (!contentUpdate) {
        engine::LogError("No contentUpdate set");
    }
    return contentUpdate != nullptr;
}

void UpdateMaker::Fill(std::optional<core::FeatureItemColoring> defaultColoring) {
    if (!HasRecord()) {
        return;
    }
    DebugLog::Log("dataPath: " + dataFolder);
    DebugLog::Log("ContentUpdate " + contentUpdate->name);
    // Listed before anything is cleared, so a missing folder leaves the record as it was.
    const auto files = FileNames();
    if (!files) {
        return;
    }
    // With an empty record the survey treats each item as new, so settings made by hand in the old
    // entries are lost.
    if (ClearOnStart) {
        contentUpdate->items.clear();
        contentUpdate->categories.clear();
    }
    // The survey may drop items, and pointers to them must not stay in the index.
    itemsByName.clear();
    assetNames.clear();
    if (engine::Holds(*files, contentUpdate->name + ".asset")) {
        assetNames.push_back(AssetPath(contentUpdate->name));
    }
    // Run answers by value, so the list outlives the temporary survey. Only items added in this
    // run are listed, without an extension; GetAssetNames lists the whole folder with extensions.
    for (const std::string& added : PackageSurvey(*contentUpdate, defaultColoring).Run(*files)) {
        assetNames.push_back(AssetPath(added));
    }
    DebugLog::Log("=== Content Update filled With Data ===");
}

std::optional<std::vector<std::string>> UpdateMaker::GetAssetNames() const {
    const auto files = FileNames();
    if (!files) {
        return std::nullopt;
    }
    std::vector<std::string> paths;
    for (const std::string& file : *files) {
        DebugLog::Log("File " + file);
        // A JPEG is packed only as a background, by its "bg" prefix; others in the folder are
        // passed over.
        if (file.ends_with(".asset") || file.ends_with(".png") || file.ends_with(".spriteatlas") ||
            (file.starts_with("bg") && file.ends_with(".jpg"))) {
            paths.push_back(AssetPath(file));
        }
    }
    return paths;
}

void UpdateMaker::InitUpdateMakerRuntime() {
    if (!HasRecord()) {
        return;
    }
    for (const auto& category : contentUpdate->categories) {
        const std::string file = "/" + core::CategoryButtonName(category->id) + ".png";
        category->buttonSprite = LoadSprite(ContentFolder() + file);
        DebugLog::Log("Trying to load " + file + (category->buttonSprite ? " True" : " False"));
    }
    allElementNames.clear();
    baseElementNames.clear();
    itemsByName.clear();
    for (const auto& item : contentUpdate->items) {
        // This list has the items alone, while LoadItem also puts their layers into
        // allElementNames.
        baseElementNames.push_back(item->name);
        LoadItem(*item);
        LoadPicture(core::MiniatureName(item->name));
        for (const core::FeatureItem& layer : item->additionalItems) {
            LoadItem(layer);
            assetNames.push_back(AssetPath(layer.name));
        }
    }
    for (const std::string& name : allElementNames) {
        DebugLog::Log("UpdateMaker.allElementNames contains: " + name);
    }
    Loaded = true;
}

void UpdateMaker::LoadItem(const core::FeatureItem& item) {
    allElementNames.push_back(item.name);
    // For a repeated name, emplace keeps the first entry. The pointer leads into the record
    // itself, not to a copy.
    itemsByName.emplace(item.name, &item);
    LoadPicture(item.name);
    for (const std::string& variation : item.variations) {
        LoadPicture(core::WithVariation(item.name, variation));
    }
}

void UpdateMaker::LoadPicture(const std::string& name) {
    const std::string stem = Files::Join(ContentFolder(), name);
    // A background prefers its JPEG when there is one and otherwise falls back to PNG, like the
    // other pictures.
    LoadSprite(stem + (name.starts_with("bg") && Files::Exists(stem + ".jpg") ? ".jpg" : ".png"));
}

engine::Sprite UpdateMaker::LoadSprite(const std::string& path) {
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        return {};
    }
    const std::string key = Files::StemOf(path);
    // The cache goes by file name without folder or extension. A name already there is not decoded
    // again, even if the file has changed since, but the file must still be readable for this
    // method to give a sprite.
    if (!HasSprite(key)) {
        try {
            // The right side is evaluated first, so when decoding throws, no entry is made and
            // HasSprite stays false for the damaged picture.
            sprites[key] = engine::Sprite::Decode(std::move(*bytes), key);
            sprites[key].GetTexture().SetName("texture_" + key);
        } catch (const engine::DataError& error) {
            engine::LogWarning(error.what());
        }
    }
    return GetSprite(key);
}

engine::Sprite UpdateMaker::GetSprite(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? engine::Sprite() : found->second;
}

void UpdateMaker::GenerateMiniatures() {
    if (!HasRecord()) {
        return;
    }
    // Must come before the maker is used: its lookup is GetSprite, which searches the cache and
    // never reads the disk.
    InitUpdateMakerRuntime();
    const MiniatureMaker maker(core::SceneLinks().miniatureRenderCamera.Get(),
                               [this](const std::string& name) { return GetSprite(name); });
    for (const auto& item : contentUpdate->items) {
        if (item->dontGenerateMiniature) {
            continue;
        }
        // In a bundle the last variation stands for the item.
        const std::string shown =
            core::WithVariation(item->name, item->variations.empty() ? "" : item->variations.back());
        DebugLog::Log("sprite " + shown + (HasSprite(shown) ? " True" : " False"));
        // The file takes the item's name even when a variation is shown, so there is one miniature
        // per item. A missing picture arrives as an empty sprite, which CreateMiniature logs
        // before the loop goes on.
        maker.CreateMiniature(GetSprite(shown), MiniatureMaker::MINIATURE_SIZE, ContentFolder(), item->name,
                              item->color, item->additionalItems, false);
    }
    DebugLog::Log("=== Miniatures generated ===");
}

}  // namespace dressup
