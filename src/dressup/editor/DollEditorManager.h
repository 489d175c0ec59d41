#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dressup/catalogue/Catalogue.h"
#include "dressup/editor/EditorScene.h"
#include "engine/async/Event.h"
#include "engine/data/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Bundle;
}  // namespace engine

namespace core {
enum class FeatureItemAccessType;
struct AdditionalDollData;
struct DollData;
}  // namespace core

namespace dressup {

class DollPlace;
struct EditorParts;

// A 512 by 512 picture of the doll, for showing and for storing.
struct DollScreenshot {
    engine::Sprite sprite;
    std::string png;
};

// The dress-up editor, and the owner of the catalogue. This is the one door through which the rest of the game
// reaches them; the work is done by the collaborators in EditorParts.
//
// Layout: "glitter", the template of a category's sparkles.
class DollEditorManager final : public engine::Component, public Catalogue, public EditorScene {
public:
    static constexpr int GARBAGE_COOLDOWN = 14400;
    static constexpr int MINIGAME_COOLDOWN = 14400;
    static constexpr int MINIGAME_PRISE = 50;

    DollEditorManager();
    ~DollEditorManager() override;

    // Setting up.
    void Init();
    void AddBundle(const std::shared_ptr<engine::Bundle>& bundle);
    void SetAllBundlesLoaded();
    void InitCategories();
    void CheckLastNewItemShown();
    bool AllBundlesLoaded() const { return allBundlesLoaded; }
    bool InitCategoriesFinished() const { return initCategoriesFinished; }

    // What may be put on without a tap: nothing that has to be bought, ordered or won first.
    core::FeatureItem* GetFirstAvailableItemInCategory(std::string_view category) const;
    bool IsItemAvailableToPick(const core::FeatureItem* item) const;
    bool CategoryAvailabilityCheck(std::string_view category) const;

    // Random items for goals and prizes; null when there is none. Clothes may be premium whatever the flag says.
    core::FeatureItem* GetRandomFood(bool includePremiumItems) const;
    core::FeatureItem* GetRandomClothItem(bool includePremiumItems,
                                          const std::vector<std::string>& includedCategories) const;
    core::FeatureItem* GetRandomPetClothItem(bool includePremiumItems) const;
    core::FeatureItem* GetRandomPet(bool includePremiumItems) const;
    core::FeatureItem* GetRandomItemOfLockType(core::FeatureItemAccessType accessType,
                                               bool includeItemsInInventory) const;

    // Pictures. One that is missing is the empty sprite; a missing miniature is the full picture without its margins.
    engine::Sprite GetSpriteByName(std::string_view name, bool bg = false, bool mini = false);
    void unsubscribeFromSprite(const engine::Sprite& sprite);

    // For those who make content: see MiniatureMaker. The first writes into dataFolder/Resources/Mini.
    void GenerateMiniatures(const std::string& dataFolder);
    void CreateMiniature(const engine::Sprite& picture, float miniatureSize, const std::string& dirName,
                         const std::string& fileName, engine::Color color,
                         const std::vector<core::FeatureItem>& children, bool jpg);

    // Items that the player has yet to look at.
    std::vector<std::string> NewItems;
    std::vector<std::string> DeliveredItems;
    void AddToNew(const std::string& itemName);
    void RemoveFromNew(const std::string& itemName);
    void UpdateShowNewItemPopups();
    void SaveDeliveredItems() const;

    // The doll being edited. The working copy is always the same object, and a blank doll until one is opened.
    core::DollData& DollDataEditingRightNow() const;
    engine::Ref<DollPlace> GetDollPlace() const;
    std::shared_ptr<core::AdditionalDollData> additionalDollData;

    // Opening, closing and undoing. Load copies the record; without one it makes a new doll.
    void Load(engine::Ref<DollPlace> place, const core::DollData* record, bool newDoll, bool onScreen);
    void OnBackClick();
    void OnDoneClick();
    void OnUndoClick();
    void Close() { CompleteClose(); }
    void CompleteClose();
    void ForcedDollSave();
    void UpdateUndoDollData();
    void UpdateTempUndoDollData();
    void SetUndoDollDataToTemp();
    void ShowEventRewardItemsIfRequired();
    void OnSendToContestClick();

    // Pictures of the doll.
    engine::Event<> PrepareDollToPhoto;
    DollScreenshot CreateDollScreenshot();
    // The preview of a stored doll, drawn from her record while the editor is closed, with nothing else changed.
    DollScreenshot PortrayStoredDoll(const core::DollData& stored);
    engine::Sprite SaveDollSprite(std::string_view name);
    void SaveReadySprite(std::string_view name, const engine::Sprite& sprite);
    void OnSaveClick();

    // Dressing. `id` is an item id, perhaps with "_v_" and a variation, or "none". `selectButton` marks a tap.
    void SelectItem(std::string category, std::string id, bool selectButton, bool needSaveToDollData);
    void ChangeSprite(engine::SpriteRenderer& element, const engine::Sprite& sprite);
    void ChangeSprite2(engine::SpriteRenderer& element, std::string_view spriteName);
    engine::Ref<engine::SpriteRenderer> GetElementByCategory(std::string_view category) const;
    std::string GetValueByCategory(std::string_view category) const;
    std::string GetSpriteNameByCategory(std::string_view category) const;
    std::string BackgroundName() const;
    bool HasFeatureItemCurrentEventTag(const core::FeatureItem& item) const;
    bool HasAnyItemWithCurrentEventTag() const;
    engine::Ref<SelectButton> lastClickedOptionButtonWithVariations;

    // Colouring. An index counts the parts of the worn item that the player may colour.
    engine::Color GetSkinColor() const;
    void SetSkinColor(engine::Color color);
    void SetRandomSkinColor();
    void SetRandomFrontHairColor();
    void SetRandomBackHairColor();
    engine::Color GetElementColor(std::string_view category) const;
    engine::Color GetSelectedElementColor(std::string_view category, int index) const;
    std::vector<engine::Color> GetElementColors(std::string_view category) const;
    void SetSelectedElementColor(std::string_view category, int index, engine::Color color);

    // Tabs and panels.
    void OnSelectTab(const std::string& tabName);
    void OnFoodCloudClicked();
    void CheckPetCategoriesAvailability();
    void OnRenameBlockClick();
    void ShowColorPickButton(bool show);
    void OnColorPickButtonClick();
    void ShowColorPickTool(bool show, bool animation);
    void ShowVariationsFor(const core::FeatureItem& item);
    void HideVariations();
    bool ClosePalletes();
    void OnElementClick(std::string_view elementName, bool playPop);
    void ShowItemInList(const core::FeatureItem* item);
    void SelectCategory(std::string_view category) const;
    void SelectCategoryButton(std::string_view category);
    engine::Ref<FeatureItemButton> GetFeatureButtonByName(std::string_view name) const;
    void OnShowDeliveriesButtonClick();
    void OnButtonChangeEffectClicked();
    void ResetWidth();

    // Garbage, the salon and the pet.
    int CurrentGarbageNumber() const;
    void InitGarbage();
    void GatherGarbage();
    void CheckGarbageOnPreview(DollPlace& place);
    void CheckMiniGameOnPreview(DollPlace& place);
    void UpdateMiniGameButton();
    void OnMiniGameLeft(float percent);
    bool FoodNeeded();
    void FeedPet(const core::FeatureItem& item);
    void CheckPetNotifications();
    void CheckCloudShow();
    void ShowFlyingIconAnimation(FeatureItemButton& tile);
    void CheckPetOnStart(DollPlace& place, bool checkOccupied);
    void CheckPetDolls();
    static bool PetExists(const core::DollData* record);

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void ConnectButtons();

    std::unique_ptr<EditorParts> parts;
    bool allBundlesLoaded = false;
    bool initCategoriesFinished = false;
    bool _initFinished = false;
    float canvasSizeDeltaX = 0;  // The width that was last laid out.
};

// The scene's one editor, for the dress-up code around it.
DollEditorManager& Editor();

}  // namespace dressup
