#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "events/module/IExternalConnectorGameEventModule.h"
#include "events/module/views/WindowAction.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace events {

class ProgressLevelElement;
class TaskStorageController;

// The scroll position, from 0 at the bottom to 1 at the top, that brings a row's centre (measured down from the
// content's top, so negative) to the middle of the view. A list that fits its view has nowhere to scroll.
std::optional<float> CentredScrollPosition(float contentHeight, float viewportHeight, float rowCentre);

// The event's main window: a row for each stage, scrolled to the one being worked on. Showing it marks the progress as
// seen.
class ProgressWindowPresenter final : public engine::Component {
public:
    void OpenWindow(std::string id, std::shared_ptr<TaskStorageController> store, engine::Ref<Connector> host);
    void CloseWindow() { SetActive(false); }
    void Refresh() { GenerateProgress(); }

    WindowEventAction OnWindowAction;
    WindowEventTaskAction OnSelectTaskAction;
    WindowSfxEventAction OnWindowSfxAction;

private:
    void OnBind() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnLayout() override;

    void GenerateProgress();
    void Listen(ProgressLevelElement& row);
    void ScrollToActiveRow();
    void OnOpenRewardPopup(ProgressLevelElement& row);
    void OnClickTask(ProgressLevelElement& row, bool isReached);
    void OnScroll(engine::Vec2 position);
    void ClosePopupsExcept(const ProgressLevelElement* kept);

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> helpButton;
    engine::Ref<engine::Text> taskMessage;
    engine::Ref<engine::ScrollView> scrollProgress;

    std::vector<engine::Ref<ProgressLevelElement>> levelElements;
    bool isOpneElementPopup = false;
    std::shared_ptr<TaskStorageController> taskStorageController;
    std::string taskId;
    engine::Ref<Connector> connector;
    bool needSetCurrentActiveTaskToCentre = false;
    engine::Ref<ProgressLevelElement> currentActiveTaskElement;
};

}  // namespace events
