#pragma once

#include <string>

namespace core {
struct FeatureItem;
}  // namespace core

namespace dressup {

class DollEditorManager;

// The colour button, and the two panels that it opens: an item's variations when it has several, else the colour tool.
class EditorPanels {
public:
    explicit EditorPanels(DollEditorManager& editor) : editor(editor) {}

    void SetUp();
    void ForgetLastDoll();
    // A new doll starts with no category to colour and white on the colour tool; another doll keeps the last ones.
    void ResetColourTool();
    // Shows the button if the item that the player chose has colours or variations to choose from.
    void OfferColours(const core::FeatureItem& item);
    void ShowButton(bool show);
    void OnButtonClick();

    bool IsToolOpen() const;
    void ShowTool(bool show, bool animated);
    // With the open tool's colour.
    void Paint(const std::string& category);

    void ShowVariations(const core::FeatureItem& item);
    void HideVariations();
    // True when either was open.
    bool CloseBoth();

    // Makes the strips and the panels show what the doll wears once a step was taken back.
    void FollowUndo();
    void FollowEffectChange();

private:
    void MarkWornTile();

    DollEditorManager& editor;
    const core::FeatureItem* selectedFeatureItem = nullptr;
    const core::FeatureItem* itemForColorPick = nullptr;
    bool colorPickButtonClicked = false;  // Until then the button draws attention to itself.
};

}  // namespace dressup
