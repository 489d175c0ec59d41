#pragma once

#include <vector>

#include "core/windows/BaseWindow.h"
#include "engine/scene/Template.h"

namespace core {
struct FeatureItem;
class ScrollableArea;
}  // namespace core

namespace progression {

class AllActiveAndFinishedDeliveriesItem;

// Lists the items on their way, and then those that were delivered but not yet worn. Its rows exist only while it
// shows.
//
// Layout: "itemPrefab", the template of a row.
class AllActiveAndFinishedDeliveriesWindow final : public core::BaseWindow {
public:
    void Show() override;
    void Hide() override;
    // Leaves the window where it is, under any that has opened since.
    void RebuildRows();
    void OnTryOnButtonClick(const core::FeatureItem* item);

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    AllActiveAndFinishedDeliveriesItem& AddRow();
    void DestroyRows();
    void FitScrolling();

    engine::Template itemPrefab;
    std::vector<engine::Ref<AllActiveAndFinishedDeliveriesItem>> items;
    engine::Ref<core::ScrollableArea> scrollableArea;
};

}  // namespace progression
