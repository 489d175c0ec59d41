/*
 * Keeps two records in step: the editor's list of new item names, and a count of them for each
 * category. A category with nothing new has no entry in the counts, so the mere presence of an
 * entry decides whether its button wears a badge. Add and Remove update both records and then
 * refresh the one button concerned.
 */
#include "dressup/catalogue/NewItemMarks.h"

#include "core/logging/DebugLog.h"
#include "core/records/ItemNames.h"
#include "dressup/controls/SelectButton.h"
#include "dressup/controls/SelectButtonContainterWithTabs.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Log.h"

namespace dressup {
namespace {

constexpr int BADGE = 0;

}  // namespace

void NewItemMarks::Add(const std::string& itemName) {
    // Duplicates are not filtered here: a name added twice is listed and counted twice, so the
    // caller has to check first.
    editor.NewItems.push_back(itemName);
    const std::string category = core::CategoryOf(itemName);
    ++newItemsNumberPerCategory[category];

    const auto button = editor.categoryButtonsContainer->GetbuttonByName(core::CategoryButtonName(category));
    core::DebugLog::LogFormat("button btn_{0} {1}", category, engine::FlagText(static_cast<bool>(button)));
    // Items can be marked before the strip has its buttons. The count is kept all the same, and
    // ShowAll can display it later.
    if (button) {
        Show(*button, category);
    }
}

void NewItemMarks::Remove(const std::string& itemName) {
    const std::string category = core::CategoryOf(itemName);
    if (const auto found = std::ranges::find(editor.NewItems, itemName); found != editor.NewItems.end()) {
        editor.NewItems.erase(found);
    }
    // Going from 2 to 1 keeps the entry, and going from 1 to 0 erases it, which hides the badge in
    // Show.
    if (const auto count = newItemsNumberPerCategory.find(category);
        count != newItemsNumberPerCategory.end() && --count->second <= 0) {
        newItemsNumberPerCategory.erase(count);
    }
    if (const auto button = editor.categoryButtonsContainer->GetbuttonByName(core::CategoryButtonName(category))) {
        Show(*button, category);
    }
}

void NewItemMarks::ShowAll() const {
    for (const auto& button : editor.categoryButtonsContainer->GetButtons()) {
        // The category is recovered from the button's name: "btn_09" gives "09", the key of the
        // counts.
        Show(*button, Catalogue::GetFeatureNameFromName(button->ButtonName()));
    }
}

void NewItemMarks::Show(SelectButton& button, const std::string& category) const {
    const auto count = newItemsNumberPerCategory.find(category);
    const bool any = count != newItemsNumberPerCategory.end();
    button.ShowOptionalElement(BADGE, any);
    if (any) {
        button.SetText(std::to_string(count->second));
    }
}

}  // namespace dressup
