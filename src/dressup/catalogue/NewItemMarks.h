#pragma once

#include <map>
#include <string>

namespace dressup {

class DollEditorManager;
class SelectButton;

// Keeps the editor's list of new items, and shows their number on each category's button.
class NewItemMarks {
public:
    explicit NewItemMarks(DollEditorManager& editor) : editor(editor) {}

    void Add(const std::string& itemName);
    void Remove(const std::string& itemName);
    void ShowAll() const;

private:
    void Show(SelectButton& button, const std::string& category) const;

    DollEditorManager& editor;
    std::map<std::string, int> newItemsNumberPerCategory;
};

}  // namespace dressup
