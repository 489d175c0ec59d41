#pragma once

#include "core/records/ContentUpdate.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dressup {

// The tool that makes a content bundle from a folder of pictures: it fills the bundle's record, renders the
// miniatures and lists the files to pack. The program pimbo-content runs it; in the game it is switched off.
class UpdateMaker final : public engine::Component {
public:
    void FillWithData(core::FeatureItemColoring defaultColoring) { Fill(defaultColoring); }
    // The same without default flags.
    void FillCategoriesWithData() { Fill(std::nullopt); }
    // What goes into the bundle; nothing when there is no content folder.
    std::optional<std::vector<std::string>> GetAssetNames() const;
    // Loads the folder's pictures and indexes the record.
    void InitUpdateMakerRuntime();
    // One for each item, into the content folder.
    void GenerateMiniatures();

    // Each gives the empty sprite for a picture that is missing or damaged.
    engine::Sprite LoadSprite(const std::string& path);
    engine::Sprite GetSprite(std::string_view name) const;
    bool HasSprite(std::string_view name) const { return sprites.contains(name); }

    // dataFolder/BundledAssets/NAME, after the record's name.
    std::string ContentFolder() const;

    std::string dataFolder;
    std::shared_ptr<core::ContentUpdate> contentUpdate;
    // While set, the editor shows this folder's pictures in place of the bundle's, and every item is free.
    bool IsActive = false;
    bool EditStartItems = false;
    bool ClearOnStart = false;
    bool forAndroid = false;
    bool foriOS = false;
    std::vector<std::string> assetNames;
    std::vector<std::string> allElementNames;
    std::vector<std::string> baseElementNames;
    std::map<std::string, const core::FeatureItem*> itemsByName;
    bool Loaded = false;

private:
    // Logs an error when there is none.
    bool HasRecord() const;
    void Fill(std::optional<core::FeatureItemColoring> defaultColoring);
    std::optional<std::vector<std::string>> FileNames() const;
    std::string AssetPath(const std::string& name) const;
    void LoadItem(const core::FeatureItem& item);
    void LoadPicture(const std::string& name);

    std::map<std::string, engine::Sprite, std::less<>> sprites;
};

}  // namespace dressup
