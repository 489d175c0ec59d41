// The operations of DollEditorManager that only pass the call on.

#include "dressup/controls/TabPanel.h"
#include "dressup/doll/Doll.h"
#include "dressup/editor/DollEditorManager.h"
#include "dressup/editor/EditorParts.h"
#include "progression/pets/Tamagotchi.h"

namespace dressup {

using engine::Color;
using engine::Ref;
using engine::Sprite;
using engine::SpriteRenderer;

// Like nearly everything below, this goes straight through parts with no check, so parts must
// exist before the first call. The body leaves allBundlesLoaded alone; SetAllBundlesLoaded is a
// separate step.
void DollEditorManager::AddBundle(const std::shared_ptr<engine::Bundle>& bundle) {
    parts->builder.AddBundle(bundle);
}

void DollEditorManager::CheckLastNewItemShown() {
    parts->builder.CheckLastNewItemShown();
}

void DollEditorManager::unsubscribeFromSprite(const Sprite& sprite) {
    parts->sprites.Release(sprite);
}

void DollEditorManager::AddToNew(const std::string& itemName) {
    parts->newItems.Add(itemName);
}

void DollEditorManager::RemoveFromNew(const std::string& itemName) {
    parts->newItems.Remove(itemName);
}

void DollEditorManager::UpdateShowNewItemPopups() {
    parts->newItems.ShowAll();
}

// The const covers the pointer to the parts and not what it points to, so the caller gets a
// writable reference to the live working copy. A change made through it is seen at once by
// GetValueByCategory, which reads the same record.
core::DollData& DollEditorManager::DollDataEditingRightNow() const {
    return parts->record;
}

Ref<DollPlace> DollEditorManager::GetDollPlace() const {
    return parts->flow.Place();
}

// The place is taken by value and moved on, so it must not be used here after the call to flow.
void DollEditorManager::Load(Ref<DollPlace> place, const core::DollData* record, bool newDoll, bool onScreen) {
    parts->flow.Load(std::move(place), record, newDoll, onScreen);
}

void DollEditorManager::OnBackClick() {
    parts->flow.Back();
}

void DollEditorManager::OnDoneClick() {
    parts->flow.Done();
}

void DollEditorManager::OnUndoClick() {
    parts->flow.Undo();
}

// Close() in the header calls this too, so both names take the same path through flow.
void DollEditorManager::CompleteClose() {
    parts->flow.CompleteClose();
}

void DollEditorManager::ForcedDollSave() {
    parts->flow.ForcedSave();
}

void DollEditorManager::UpdateTempUndoDollData() {
    parts->undo.Stage();
}

DollScreenshot DollEditorManager::CreateDollScreenshot() {
    return parts->photographer.TakePreview();
}

// The one picture method here that goes through flow, which also loads and closes dolls, because
// it draws a record other than the one being edited. The others use the photographer.
DollScreenshot DollEditorManager::PortrayStoredDoll(const core::DollData& stored) {
    return parts->flow.Portray(stored);
}

Sprite DollEditorManager::SaveDollSprite(std::string_view name) {
    return parts->photographer.SavePreview(name);
}

// Encodes the pixels of the sprite it is given and writes them through a static function, so no
// photographer object takes part and the doll on screen is not photographed again.
void DollEditorManager::SaveReadySprite(std::string_view name, const Sprite& sprite) {
    Photographer::WritePreview(name, sprite.ReadPixels().EncodePng());
}

void DollEditorManager::OnSaveClick() {
    parts->photographer.TakePhoto();
}

// Both strings arrive by value, so this call keeps its own copies until Select returns, even if
// the caller's strings are changed or destroyed by what the selection sets off.
void DollEditorManager::SelectItem(std::string category, std::string id, bool selectButton, bool needSaveToDollData) {
    parts->dresser.Select(category, id, selectButton, needSaveToDollData);
}

void DollEditorManager::ChangeSprite(SpriteRenderer& element, const Sprite& sprite) {
    parts->elements.Replace(element, sprite);
}

// Takes a sprite name where ChangeSprite takes a picture that the caller already holds.
void DollEditorManager::ChangeSprite2(SpriteRenderer& element, std::string_view spriteName) {
    parts->elements.Show(element, spriteName);
}

// Answers from the record, not from what the renderers show.
std::string DollEditorManager::GetValueByCategory(std::string_view category) const {
    return parts->record.GetValueByCategory(category);
}

// Asks the background element itself, unlike GetValueByCategory, which asks the record. Keep the
// two sources apart when comparing their answers.
std::string DollEditorManager::BackgroundName() const {
    return ShownName(background);
}

// Reads from the doll directly while SetSkinColor goes through the colouring part. The doll is
// used without a check, so it must be bound before this or GetElementColor is called.
Color DollEditorManager::GetSkinColor() const {
    return doll->GetSkinColor();
}

void DollEditorManager::SetSkinColor(Color color) {
    parts->colouring.SetSkinColor(color);
}

void DollEditorManager::SetRandomSkinColor() {
    parts->colouring.SetRandomSkinColor();
}

// Front and back hair share one routine and differ only in the category passed, so a change to
// SetRandomHairColor affects both.
void DollEditorManager::SetRandomFrontHairColor() {
    parts->colouring.SetRandomHairColor(Doll::CATEGORY_FRONT_HAIR);
}

void DollEditorManager::SetRandomBackHairColor() {
    parts->colouring.SetRandomHairColor(Doll::CATEGORY_BACK_HAIR);
}

Color DollEditorManager::GetElementColor(std::string_view category) const {
    return doll->GetElementColor(category);
}

std::vector<Color> DollEditorManager::GetElementColors(std::string_view category) const {
    return parts->colouring.PartColors(category);
}

void DollEditorManager::SetSelectedElementColor(std::string_view category, int index, Color color) {
    parts->colouring.SetPartColor(category, index, color);
}

void DollEditorManager::OnSelectTab(const std::string& tabName) {
    parts->tabs.OnSelected(tabName);
}

// Drives the tab panel itself. OnSelectTab works at the other end: it hands the name of a selected
// tab to parts->tabs and does not ask the panel to select anything.
void DollEditorManager::OnFoodCloudClicked() {
    tabPanel->SelectTab(EditorTabs::FOOD);
}

void DollEditorManager::CheckPetCategoriesAvailability() {
    parts->tabs.FollowPet();
}

void DollEditorManager::OnRenameBlockClick() {
    parts->tabs.CloseKeyboard();
}

void DollEditorManager::SelectCategory(std::string_view category) const {
    GetFeatureCategory(category);
}

void DollEditorManager::ShowColorPickButton(bool show) {
    parts->panels.ShowButton(show);
}

void DollEditorManager::OnColorPickButtonClick() {
    parts->panels.OnButtonClick();
}

void DollEditorManager::ShowColorPickTool(bool show, bool animation) {
    parts->panels.ShowTool(show, animation);
}

void DollEditorManager::ShowVariationsFor(const core::FeatureItem& item) {
    parts->panels.ShowVariations(item);
}

void DollEditorManager::HideVariations() {
    parts->panels.HideVariations();
}

bool DollEditorManager::ClosePalletes() {
    return parts->panels.CloseBoth();
}

int DollEditorManager::CurrentGarbageNumber() const {
    return parts->care.CurrentGarbageNumber();
}

void DollEditorManager::InitGarbage() {
    parts->care.InitGarbage();
}

void DollEditorManager::GatherGarbage() {
    parts->care.GatherGarbage();
}

// This and the salon badge below call static functions and work on the place passed in, not on the
// place that flow holds, so they can serve a doll that is not being edited.
void DollEditorManager::CheckGarbageOnPreview(DollPlace& place) {
    DollCare::ShowGarbageBadge(place);
}

void DollEditorManager::CheckMiniGameOnPreview(DollPlace& place) {
    DollCare::ShowSalonBadge(place);
}

void DollEditorManager::UpdateMiniGameButton() {
    parts->care.UpdateSalonButton();
}

// The percentage is passed on as it comes, with no clamping at this level.
void DollEditorManager::OnMiniGameLeft(float percent) {
    parts->care.RewardSalonVisit(percent);
}

// Whether the pet can be fed is answered by the tamagotchi, but the feeding itself goes through
// parts->care in FeedPet. A change to the feeding rules has to consider both.
bool DollEditorManager::FoodNeeded() {
    return tamagotchi->FeedEnabled();
}

void DollEditorManager::FeedPet(const core::FeatureItem& item) {
    parts->care.FeedPet(item);
}

void DollEditorManager::CheckPetNotifications() {
    parts->care.SchedulePetNotifications();
}

void DollEditorManager::CheckCloudShow() {
    tamagotchi->CheckCloudShow();
}

void DollEditorManager::ShowFlyingIconAnimation(FeatureItemButton& tile) {
    tamagotchi->ShowFlyingIconAnimation(tile);
}

void DollEditorManager::CheckPetOnStart(DollPlace& place, bool checkOccupied) {
    tamagotchi->CheckPetOnStart(place, checkOccupied);
}

void DollEditorManager::CheckPetDolls() {
    tamagotchi->CheckPetDolls();
}

// A null record counts as having no pet: the test on the left stops HavePet from being called
// through a null pointer. Being static, it needs no editor.
bool DollEditorManager::PetExists(const core::DollData* record) {
    return record && record->HavePet();
}

}  // namespace dressup
