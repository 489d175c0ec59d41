#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class TextEntry;
}  // namespace engine

namespace core {
struct FeatureCategory;
struct FeatureItem;
}  // namespace core

namespace dressup {

class DollEditorManager;

// Finds the way through the editor's tabs and categories. A second tap on the doll's or the pet's tab renames her.
class EditorTabs {
public:
    static constexpr std::string_view DOLL = "doll";
    static constexpr std::string_view PET = "pet";
    static constexpr std::string_view FOOD = "food";
    static constexpr std::array NAMES = {DOLL, PET, FOOD};  // In the order of the category strip's lists.

    static int IndexOf(const core::FeatureCategory& category);

    explicit EditorTabs(DollEditorManager& editor) : editor(editor) {}

    // Once the categories have their buttons.
    void SetUp();
    void ShowFirst();
    void OnSelected(const std::string& tabName);
    // The pet's clothes and food are on offer only while there is a pet.
    void FollowPet();

    // Opens the category's tab, and brings its button and its selected tile to the middle.
    void GoTo(const std::string& category);
    void GoTo(const core::FeatureItem& item);

    void PollKeyboard();
    void CloseKeyboard();

private:
    void BeginRenaming();
    void Rename(const std::string& name);

    DollEditorManager& editor;
    std::string currentTab;
    std::shared_ptr<engine::TextEntry> keyboard;
};

}  // namespace dressup
