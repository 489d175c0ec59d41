#pragma once

#include "core/game/GManager.h"
#include "core/records/DollData.h"
#include "dressup/editor/DollEditorManager.h"
#include "support/game/GameTest.h"

// The whole game, with the first doll open in the editor.
class EditorTest : public GameTest {
protected:
    void SetUp() override {
        Play(Steps("start"));
        Play("skip-challenge");
        OpenDoll();
    }

    // By the player's own taps, scrolling the strips as far as it takes.
    void OpenCategory(const std::string& id) { ScrollAndTap("categoryStrip/btn_" + id); }
    void TapTile(const std::string& itemName) { ScrollAndTap("itemStrip/" + itemName); }
    void ScrollAndTap(const std::string& target) { Play("scroll-to " + target + "\ntap " + target + "\nwait 0.3"); }

    // As a tap on a tile would, but whatever the item costs: "09_006_v_2", "09_none".
    static void Wear(const std::string& name) {
        Editor().SelectItem(name.substr(0, name.find('_')), Editor().GetFeatureNameFromName(name), true, true);
    }

    static dressup::DollEditorManager& Editor() { return dressup::Editor(); }
    static core::DollData& Record() { return Editor().DollDataEditingRightNow(); }
    static const core::DollData& StoredDoll() { return *core::Game().saveData.dolls.at(0); }
    static std::string Shown(std::string_view category) { return Editor().GetSpriteNameByCategory(category); }
};
