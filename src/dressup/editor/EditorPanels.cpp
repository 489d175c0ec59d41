/*
 * Keeps the colour button, the variations panel and the colour tool in step with the item chosen
 * or worn. OfferColours remembers the item and decides whether the button shows; OnButtonClick
 * then opens the panel that fits. Opening a panel hides the button and closing it brings the
 * button back. After an undo or a change of effect, MarkWornTile works out the selection from what
 * the doll wears and feeds it back into OfferColours.
 */
#include "dressup/editor/EditorPanels.h"

#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemNames.h"
#include "dressup/catalogue/ItemPicture.h"
#include "dressup/controls/ColorPickTool.h"
#include "dressup/controls/FeatureCategoryShower.h"
#include "dressup/controls/FeatureItemButton.h"
#include "dressup/controls/FeatureVariationsShower.h"
#include "dressup/controls/SelectButtonsContainer.h"
#include "dressup/controls/SkinColorPickHandler.h"
#include "dressup/doll/Doll.h"
#include "dressup/editor/Colouring.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/animation/Animation.h"
#include "engine/data/Preferences.h"
#include "progression/diary/DiaryTasksManager.h"

namespace dressup {

using core::DebugLog;
using core::Game;

namespace {

constexpr std::string_view BUTTON_CLICKED_KEY = "color_pick_button_clicked";

// One variation is no choice: sizes 0 and 1 give false, 2 gives true. Null is allowed and gives
// false.
bool HasChoiceOfVariations(const core::FeatureItem* item) {
    return item && item->variations.size() > 1;
}

}  // namespace

void EditorPanels::SetUp() {
    // Any stored value other than 1 leaves the button drawing attention to itself.
    colorPickButtonClicked = engine::Preferences::GetInt(BUTTON_CLICKED_KEY) == 1;
}

// The item kept for the variations panel may stay, since OnButtonClick reads it just when the
// selected item has a choice of variations.
void EditorPanels::ForgetLastDoll() {
    selectedFeatureItem = nullptr;
    editor.lastClickedOptionButtonWithVariations = nullptr;
}

void EditorPanels::ResetColourTool() {
    editor.colorPickTool->SetCategory({}, false);
    editor.colorPickTool->SetColor(engine::Color::WHITE);
}

// Both pointers are kept after the call, so the item must outlive its selection. An item with
// several variations goes into both, which is why OnButtonClick may dereference itemForColorPick
// without a null check.
void EditorPanels::OfferColours(const core::FeatureItem& item) {
    selectedFeatureItem = &item;
    if (HasChoiceOfVariations(&item)) {
        itemForColorPick = &item;
    }
    const int count = ColorablePartCount(item, editor.GetFeatureCategory(item.category));
    DebugLog::LogFormat("ColorableItems: {0}", count);
    editor.colorPickTool->SetColorableItemNumber(count);

    const bool panelOpen = editor.featureVariationsShower->ActiveSelf() || IsToolOpen();
    // For example, 0 colourable parts and 3 variations show the button, while 2 parts with the
    // tool already open do not.
    ShowButton((count > 0 || HasChoiceOfVariations(&item)) && !panelOpen);
    // Follows ShowButton, whose own Play would otherwise start last and take over from this
    // animation.
    if (!colorPickButtonClicked && editor.colorPickButton->ActiveInHierarchy()) {
        DebugLog::Log("Play(buttonAttentionAnimation)");
        editor.colorPickButton->Require<engine::Animation>()->Play("buttonAttentionAnimation");
    }
}

// Switching off first makes a button that is already visible appear afresh.
void EditorPanels::ShowButton(bool show) {
    editor.colorPickButton->SetActive(false);
    editor.colorPickButton->SetActive(show);
    if (show) {
        editor.colorPickButton->Require<engine::Animation>()->Play();
    }
}

void EditorPanels::OnButtonClick() {
    if (Game().Frozen()) {
        return;
    }
    // The exchange returns the old value, so the preference is written on the first click alone.
    if (!std::exchange(colorPickButtonClicked, true)) {
        editor.colorPickButton->Require<engine::Animation>()->Stop();
        engine::Preferences::SetInt(BUTTON_CLICKED_KEY, 1);
    }
    // In a skin category the selected item may still be one tapped elsewhere, so its variations
    // are passed over and the colour tool opens.
    if (HasChoiceOfVariations(selectedFeatureItem) && !Doll::IsSkin(editor.featureCategoryShower->SelectedCategory())) {
        ShowVariations(*itemForColorPick);
    } else {
        ShowTool(!IsToolOpen(), true);
    }
}

bool EditorPanels::IsToolOpen() const {
    return editor.colorPickTool->ActiveSelf();
}

void EditorPanels::ShowTool(bool show, bool animated) {
    // A call that changes nothing must not reach ShowButton below; CloseBoth relies on this when
    // the tool is already closed.
    if (show == IsToolOpen()) {
        return;
    }
    ColorPickTool& tool = *editor.colorPickTool;
    if (show) {
        const std::string& category = editor.featureCategoryShower->SelectedCategory();
        const engine::Color color = editor.GetElementColor(category);
        DebugLog::LogFormat("GetElementColor(featureCategoryShower.SelectedCategory) {0} {1}", category,
                            color.ToHexRgba());
        // Prepared before it is activated, so it opens with the right colour. Skin starts from the
        // element's colour, other categories from the selected colour of part 0.
        tool.Prepare(category, Doll::IsSkin(category) ? color : editor.GetSelectedElementColor(category, 0));
        tool.SetActive(true);
        if (animated) {
            tool.ShowAnimation();
        }
    } else if (animated) {
        tool.HideAnimation();
    } else {
        tool.SetActive(false);
    }
    ShowButton(!show);
}

void EditorPanels::Paint(const std::string& category) {
    const engine::Color color = editor.colorPickTool->Color();
    // The doll is coloured before the diary is told, so the record passed on is the one after the
    // change.
    editor.SetSelectedElementColor(category, 0, color);
    editor.colorPickTool->SetCategory(category, true);
    Game().diaryTasksManager->OnItemChangeColor(editor.DollDataEditingRightNow(), {color});
}

void EditorPanels::ShowVariations(const core::FeatureItem& item) {
    editor.featureVariationsShower->Prepare(item);
    editor.featureVariationsShower->ShowAnimation();
    ShowButton(false);
}

void EditorPanels::HideVariations() {
    if (editor.featureVariationsShower->ActiveSelf()) {
        editor.featureVariationsShower->HideAnimation();
        ShowButton(true);
    }
}

bool EditorPanels::CloseBoth() {
    // Read before closing, as the answer could not be told afterwards.
    const bool anyOpen = IsToolOpen() || editor.featureVariationsShower->ActiveSelf();
    ShowTool(false, true);
    HideVariations();
    return anyOpen;
}

// Expects the doll to be rebuilt already, since MarkWornTile reads what she wears now. Without an
// active item strip the skin colours are refreshed instead.
void EditorPanels::FollowUndo() {
    // The step may have been a colour, so the previous selection is not always the right one.
    if (editor.featureButtonsContainer->ActiveSelf()) {
        MarkWornTile();
    } else {
        editor.skinColorPickHandler->Prepare();
    }
    if (IsToolOpen()) {
        editor.colorPickTool->ResetSelectedColor();
    }
    if (editor.featureVariationsShower->ActiveSelf()) {
        editor.featureVariationsShower->UpdateSelection();
    }
}

void EditorPanels::FollowEffectChange() {
    if (editor.featureCategoryShower->SelectedCategory() == Doll::CATEGORY_EFFECTS) {
        MarkWornTile();
        editor.featureButtonsContainer->ScrollToSelectedButton();
    }
}

// Goes from the shown picture's name to the item and then to its tile. With nothing worn, or an
// unknown item, the category's "none" tile is selected and the colour button hidden.
void EditorPanels::MarkWornTile() {
    SelectButtonsContainer& strip = *editor.featureButtonsContainer;
    const std::string& category = editor.featureCategoryShower->SelectedCategory();
    const std::string worn = editor.GetSpriteNameByCategory(category);
    const core::FeatureItem* item = editor.GetFeatureItem(core::WithoutVariation(worn));
    const auto tile = editor.GetFeatureButtonByName(item ? item->name : core::NoneButtonName(category));

    // The tile of an item with variations takes on the picture of the worn one, so it matches the
    // doll after an undo. Its old sprite is unsubscribed before being replaced.
    if (item && tile && !item->variations.empty()) {
        engine::Sprite picture = SmallPictureOf(worn);
        picture.SetName(worn);
        editor.unsubscribeFromSprite(tile->GetInnerImageSprite());
        tile->SetSprite(picture, true, strip.UseSmallImages);
        editor.lastClickedOptionButtonWithVariations = tile;
    }
    // Clears the old mark first, so that two tiles do not end up selected.
    strip.SelectNone();
    strip.SetSelectionTo(tile);
    if (item) {
        OfferColours(*item);
    } else {
        ShowButton(false);
    }
}

}  // namespace dressup
