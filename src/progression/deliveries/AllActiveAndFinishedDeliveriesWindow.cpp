/*
 * Builds the deliveries window's rows from two sources, the active deliveries of DeliveryManager
 * and the editor's delivered items, each time it is shown. Rows are placed by their index in the
 * list, and the scroll range is then computed from their number. Choosing an item to try on sends
 * it to the editor and hides the window, which destroys the rows.
 */
#include "progression/deliveries/AllActiveAndFinishedDeliveriesWindow.h"

#include "core/controls/ScrollableArea.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/scene/Settings.h"
#include "progression/deliveries/AllActiveAndFinishedDeliveriesItem.h"
#include "progression/deliveries/DeliveryManager.h"

namespace progression {

using core::DebugLog;
using core::Game;

ENGINE_COMPONENT(AllActiveAndFinishedDeliveriesWindow);

namespace {

// Row i sits at 180 - 164 * i, so the first three are at 180, 16 and -148.
constexpr float FIRST_ROW_Y = 180;
constexpr float ROW_PITCH = 164;
constexpr float UNSCROLLED_LENGTH = 680;
constexpr float VISIBLE_HEIGHT = 490;
constexpr int SLIDER_TOP = 207;

}  // namespace

void AllActiveAndFinishedDeliveriesWindow::Configure(engine::Settings& settings) {
    BaseWindow::Configure(settings);
    settings.Read("itemPrefab", itemPrefab);
}

void AllActiveAndFinishedDeliveriesWindow::OnBind() {
    BaseWindow::OnBind();
    scrollableArea = Require<core::ScrollableArea>("scrollableArea");
}

void AllActiveAndFinishedDeliveriesWindow::Show() {
    Game().dollEditorManager->ClosePalletes();
    RebuildRows();
    BaseWindow::Show();
}

void AllActiveAndFinishedDeliveriesWindow::Hide() {
    DestroyRows();
    BaseWindow::Hide();
}

// May also run while the window is open, so it clears the old rows first. A name for which the
// editor finds no item gets no row, and leaves no gap either, since AddRow counts only the rows
// that exist.
void AllActiveAndFinishedDeliveriesWindow::RebuildRows() {
    DestroyRows();
    const dressup::DollEditorManager& editor = *Game().dollEditorManager;
    for (const std::string& name : DeliveryManager::GetActiveDeliveryNames()) {
        if (const core::FeatureItem* item = editor.GetFeatureItem(name)) {
            AddRow().InitInProcess(item);
        }
    }
    for (const std::string& name : editor.DeliveredItems) {
        if (const core::FeatureItem* item = editor.GetFeatureItem(name)) {
            DebugLog::Log("delivery 2 " + name);
            AddRow().InitDelivered(item, true);
        }
    }
    FitScrolling();
}

AllActiveAndFinishedDeliveriesItem& AllActiveAndFinishedDeliveriesWindow::AddRow() {
    const auto row = itemPrefab.Instantiate<AllActiveAndFinishedDeliveriesItem>(&scrollableArea->GetNode());
    // The position uses the number of rows before this one is added, so the row must go into
    // `items` after this line.
    row->GetNode().SetAnchoredPosition({0, FIRST_ROW_Y - ROW_PITCH * static_cast<float>(items.size())});
    row->OnTryOnClickAction.Subscribe(this, &AllActiveAndFinishedDeliveriesWindow::OnTryOnButtonClick);
    return *items.emplace_back(row);
}

void AllActiveAndFinishedDeliveriesWindow::DestroyRows() {
    // The list is emptied before the first node is destroyed, so it never holds a row whose node
    // is already gone.
    for (const auto& row : std::exchange(items, {})) {
        row->GetNode().Destroy();
    }
}

// Has to run after the last row is added, because the upper limit follows from their number. Five
// rows give 164 * 5 - 680 = 140, and each further row adds 164.
void AllActiveAndFinishedDeliveriesWindow::FitScrolling() {
    core::ScrollableArea& area = *scrollableArea;
    area.Init();
    area.StopMovement();
    area.SetMinScroll(-FIRST_ROW_Y);
    area.SetMaxScroll(ROW_PITCH * static_cast<float>(items.size()) - UNSCROLLED_LENGTH);
    area.ScrollToStart();
    area.ActivateSlider(true, SLIDER_TOP);
    area.SetVisibleAreaHeight(VISIBLE_HEIGHT);
    area.UpdateSlider();
    DebugLog::LogFormat("MaxScroll-MinScroll: {}", area.GetMaxScroll() - area.GetMinScroll());
}

void AllActiveAndFinishedDeliveriesWindow::OnTryOnButtonClick(const core::FeatureItem* item) {
    // The editor gets the item before Hide takes down the row that reported it.
    Game().dollEditorManager->ShowItemInList(item);
    Hide();
}

}  // namespace progression
