/*
 * Keeps the tab panel, the category strip and the item tiles in step, and lets the player rename
 * the doll or the pet. A tab change arrives in OnSelected, which stores the tab's name and selects
 * the strip's list at the matching index. The stored name also decides whose name is edited and
 * whether FollowPet has to refresh the tiles. Renaming runs over several calls: BeginRenaming
 * opens the text entry, PollKeyboard watches it until it ends, and CloseKeyboard drops it.
 */
#include "dressup/editor/EditorTabs.h"

#include <algorithm>

#include "core/configuration/GameConfiguration.h"
#include "core/localization/LocalizationManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/DollData.h"
#include "core/records/ItemNames.h"
#include "dressup/controls/FeatureItemButton.h"
#include "dressup/controls/SelectButtonContainterWithTabs.h"
#include "dressup/controls/SelectColorButtonsContainer.h"
#include "dressup/controls/TabPanel.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/animation/Animation.h"
#include "engine/data/Strings.h"
#include "engine/input/TextEntry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace dressup {

using core::DebugLog;
using engine::TextEntry;

namespace {

constexpr int DOLL_NAME_LENGTH = 9;
constexpr int PET_NAME_LENGTH = 7;

// Turns a name into its position in NAMES: "doll" gives 0, "pet" 1 and "food" 2. A name that is
// not in the array gives 3, one past the last valid index.
int IndexOfTab(std::string_view name) {
    return static_cast<int>(std::ranges::find(EditorTabs::NAMES, name) - EditorTabs::NAMES.begin());
}

}  // namespace

// Food is tested first, so a food category gives 2 even when its parent is Pet. Whatever is
// neither food nor the pet's falls to the doll's tab.
int EditorTabs::IndexOf(const core::FeatureCategory& category) {
    return IndexOfTab(category.food ? FOOD : category.parent == core::FeatureCategoryParent::Pet ? PET : DOLL);
}

void EditorTabs::SetUp() {
    DebugLog::Log("categoryButtonsContainer.Init1");
    // The first selection is made by code, so the tiles must not report it as a pick.
    editor.featureButtonsContainer->NeedCallback = false;
    editor.categoryButtonsContainer->SelectTab(IndexOfTab(DOLL), true);
    editor.featureButtonsContainer->NeedCallback = true;
    DebugLog::Log("categoryButtonsContainer.Init2");

    editor.tabPanel->Init();
    editor.tabPanel->OnSelectTab.Subscribe(&editor, &DollEditorManager::OnSelectTab);
    // Without this first value, a tap on the tab that is already open would not match and could
    // not start a renaming.
    currentTab = editor.tabPanel->CurrentTabName();
}

void EditorTabs::ShowFirst() {
    editor.categoryButtonsContainer->ScrollToStart(false);
    editor.skinColorPickButtonsContainer->SetActive(false);
    editor.tabPanel->SelectTab(DOLL);
}

// Tells a tap from a selection made by code. With "doll" open, a tap on "pet" switches to it, and
// another tap on "pet" begins renaming. Selecting the open tab from code, as GoTo may do, selects
// its list afresh instead.
void EditorTabs::OnSelected(const std::string& tabName) {
    DebugLog::Log("OnSelectTab: " + tabName);
    // Reads the flag and clears it in one step, so that one tap is not counted again at the next
    // selection from code.
    const bool tapped = std::exchange(editor.tabPanel->clicked, false);
    if (tapped && tabName == currentTab) {
        BeginRenaming();
        return;
    }
    // The first category may select no tile, and then nothing else would put the last one's button away.
    editor.ShowColorPickButton(false);
    currentTab = tabName;
    editor.categoryButtonsContainer->SelectTab(IndexOfTab(tabName), true);
    editor.UpdateShowNewItemPopups();
}

// To be called when the pet may have come or gone, after she has been drawn: the food tab follows
// her body element, while the name and the icons follow the doll's record.
void EditorTabs::FollowPet() {
    if (currentTab == PET) {
        SelectButtonsContainer& tiles = *editor.featureButtonsContainer;
        SelectButtonContainterWithTabs& categories = *editor.categoryButtonsContainer;
        // Taken before the reselection, which may move the tiles, and put back after it so that
        // the player keeps her place.
        const float scroll = tiles.GetScroll();
        tiles.NeedCallback = false;
        // Selects the same tab and the same category button again, so that the list is made anew
        // for the present pet.
        categories.SelectTab(categories.CurrentTabIndex(), true, categories.SelectedButtonName());
        tiles.NeedCallback = true;
        tiles.SetScroll(scroll);
        editor.UpdateShowNewItemPopups();
        DebugLog::LogFormat("CheckPetCategoriesAvailability scroll:{0}", scroll);
    }
    const auto pet = editor.GetElementByCategory(core::Configuration().petBodyCategory);
    // Food stays blocked both when there is no body element and when there is one that is switched
    // off.
    editor.tabPanel->BlockTabByName(FOOD, !pet || !pet->ActiveSelf());

    const core::DollData& doll = editor.DollDataEditingRightNow();
    editor.petNameText->SetText(doll.HavePet() ? doll.petname : core::LocalizationManager::GetTextByKey("key.pet_tab"));
    for (const auto& node : editor.petDependentItems) {
        node->SetActive(doll.HavePet());
    }
}

// The tab goes first, because the category's button belongs to that tab's list. An unknown
// category leaves the tab as it is. Centering is on only for this jump and is switched off again
// at the end.
void EditorTabs::GoTo(const std::string& category) {
    if (const core::FeatureCategory* record = editor.GetFeatureCategory(category)) {
        editor.tabPanel->SelectTab(NAMES[IndexOf(*record)]);
    }
    editor.categoryButtonsContainer->needCentering = editor.featureButtonsContainer->needCentering = true;
    editor.SelectCategoryButton(category);
    editor.featureButtonsContainer->ScrollToSelectedButton();
    editor.categoryButtonsContainer->needCentering = editor.featureButtonsContainer->needCentering = false;
}

// Finds the category from the item's name and opens it, then scrolls to the tile. If the item has
// no tile there, the category simply stays open.
void EditorTabs::GoTo(const core::FeatureItem& item) {
    GoTo(core::CategoryOf(item.name));
    const auto tile = editor.GetFeatureButtonByName(item.name);
    if (!tile) {
        return;
    }
    editor.featureButtonsContainer->needCentering = true;
    editor.featureButtonsContainer->ScrollToCertainButton(tile);
    editor.featureButtonsContainer->needCentering = false;
    if (const auto animation = tile->GetNode().Get<engine::Animation>()) {
        animation->Play();
    }
}

// Opens the keyboard with the present name filled in. On the food tab, or on the pet's tab without
// a pet, no entry is opened.
void EditorTabs::BeginRenaming() {
    const core::DollData& doll = editor.DollDataEditingRightNow();
    if (currentTab == DOLL) {
        keyboard = TextEntry::Open(doll.dollname, doll.dollname, DOLL_NAME_LENGTH);
    } else if (currentTab == PET && doll.HavePet()) {
        keyboard = TextEntry::Open(doll.petname, doll.petname, PET_NAME_LENGTH);
    }
    editor.renameBlock->SetActive(keyboard != nullptr);
}

// Meant to be called again and again. It does nothing while the entry is open; once it is done, a
// visible name is stored, and any other ending drops the text. The name has to be read before
// CloseKeyboard lets the entry go.
void EditorTabs::PollKeyboard() {
    if (!keyboard || keyboard->Status() == TextEntry::State::Open) {
        return;
    }
    if (keyboard->Status() == TextEntry::State::Done) {
        DebugLog::LogFormat("Renamed to [{0}] on {1}", keyboard->Text(), currentTab);
        // A name that shows nothing, only spaces of whatever width, would be no name at all.
        if (std::string name = keyboard->Shown(); !name.empty()) Rename(name);
    }
    CloseKeyboard();
}

void EditorTabs::CloseKeyboard() {
    if (keyboard) {
        // The member is emptied before Cancel runs, so a nested call would find no keyboard, while
        // the returned pointer keeps the entry alive until Cancel is over.
        std::exchange(keyboard, nullptr)->Cancel();
        editor.renameBlock->SetActive(false);
    }
}

// Changes the record and the label together so that they cannot differ. An empty name, or any tab
// but the doll's and the pet's, changes nothing.
void EditorTabs::Rename(const std::string& name) {
    if (name.empty()) {
        return;
    }
    if (currentTab == DOLL) {
        editor.DollDataEditingRightNow().dollname = name;
        editor.dollNameText->SetText(name);
    } else if (currentTab == PET) {
        editor.DollDataEditingRightNow().petname = name;
        editor.petNameText->SetText(name);
    }
}

}  // namespace dressup
