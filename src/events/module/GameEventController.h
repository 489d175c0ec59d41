/*
 * Declares the module's central object, whose behaviour hangs on three separate states. The
 * loading state decides whether the clock is watched at all, the time state whether the next check
 * looks for the start or the end of the event, and the window state whether the back key belongs
 * to the module. They change independently, so a new step must consider each of them. Host and
 * tracker arrive through Init, and the store, bundle and task data belong to the event at hand.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "events/module/AnalyticsWrapper.h"
#include "events/module/IGameEventModule.h"
#include "events/module/config/ConfigEvents.h"
#include "events/module/localization/LocalizeController.h"
#include "events/module/views/WindowAction.h"

namespace events {

class EventButtonView;
class FullCompleteWindowPresenter;
class HelpWindowPresenter;
class ProgressWindowPresenter;
class RewardWindowPresenter;
class TaskStorageController;

// Runs one time-limited event at a time. It loads the events list, the task of the running or next event and that
// task's bundle, begins and ends the event by the clock, and then looks for the next. After a failed load, or when no
// event is announced, it rests until the next launch.
//
// Its node covers the screen under a canvas, and the event's windows become its children.
class GameEventController final : public engine::Component, public IGameEventModule {
public:
    // Init proceeds only from Unknown, and the clock is checked only in Initialized; in the other
    // states no event begins or ends.
    enum class LoadingState {
        Unknown,
        NoEvent,
        WaitingEventsConfig,
        WaitingTaskConfig,
        WaitingTaskBundle,
        HasErrorOnConfigs,
        HasErrorOnBundle,
        Initialized,
    };
    enum class WindowState { Close, OpenProgressWindow, OpenHelpWindow, OpenRewardWindow, OpenFullCompleteWindow };
    // CheckTime treats NoEvent and FutureEvent alike: in both it waits for the start to pass.
    enum class EventTimeState { NoEvent, NowEvent, FutureEvent };

    // Depends on its arguments alone, so the time can be chosen freely by the caller.
    static EventTimeState GetTimeStateEventConfig(const ConfigEventData& event, engine::DateTime utcNow);

    void Init(engine::Ref<Connector> host, const std::string& url, SystemLanguage language) override;
    void Init(engine::Ref<Connector> host, engine::Ref<IAnalyticsTracker> tracker, const std::string& url,
              SystemLanguage language) override;
    void CreateEventButton(engine::Ref<engine::Node> container) override;
    void CreateEventIndicator(engine::Ref<engine::Node> container) override;
    void ApplyTaskStageComplete(const std::string& taskId) override;
    // The host calls this for a payment that its save already holds. True lets it store the mark
    // and then drop its own record, so it must not be returned for a stage that is not marked.
    bool ConfirmRewarded(const std::string& paymentId) override;
    void SetLocale(SystemLanguage language) override { localizeController.SetLocale(language); }
    std::optional<SoundEffect> GetEventAudio(SfxType type) const override;

    void DebugResetProgress();
    LoadingState GetLoadingState() const { return loadingState; }

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    // Loading, in GameEventControllerLoading.cpp.
    void InitLoadingProcess(const std::string& url);
    void CallbackLoadingEventsConfig(const std::string& text);
    bool ChooseEvent(ConfigEvents list);  // False when none runs or is to come.
    void CallbackLoadingTaskConfig(const std::string& text);
    void CallbackLoadingTaskBundle(const std::shared_ptr<engine::Bundle>& loaded);
    void LoadResourcesFromBundle(engine::Bundle& source);
    void UnloadResourcesAndBundle();
    void StopLoading(LoadingState error, std::string_view warning);

    void CheckTime();
    // Turns negative once the end has passed by half a millisecond or more, and that is what ends
    // the event.
    engine::TimeSpan TimeLeft() const;
    void OnEventBeginHandler();
    void OnEventEndHandler();
    void UpdateEventButtonState();

    // The windows, in GameEventControllerWindows.cpp.
    void ConnectWindows();
    void OpenWindow();
    void CloseTopWindow();
    void OnWindowEventActionHandler(WindowAction action);
    void OnSelectTaskActionHandler(WindowAction action, const TaskStageData& stage, bool isCompleted);
    void OnWindowEventGetRewardActionHandler(WindowAction action, const TaskStageData& stage, bool getRewards);
    bool Pay(const TaskStageData& stage);
    std::string PaymentId(const TaskStageData& stage) const;
    void OnWindowSfxEventActionHandler(SfxType type);
    void RestoreHostMusic();

    engine::Ref<engine::Node> canvas;
    engine::Template eventButtonPrefab;
    engine::Template eventIndicatorPrefab;
    engine::Ref<ProgressWindowPresenter> progressWindowPresenter;
    engine::Ref<HelpWindowPresenter> helpWindowPresenter;
    engine::Ref<RewardWindowPresenter> rewardWindowPresenter;
    engine::Ref<FullCompleteWindowPresenter> fullCompleteWindowPresenter;
    std::vector<engine::Ref<engine::Node>> windows;
    LocalizeFontAsset localizeFontAsset;
    SfxAsset sfxAsset;

    // The host. Calls that report to it go through CallHost, so that its exceptions stay out of
    // the module's own flow.
    engine::Ref<Connector> connector;
    AnalyticsWrapper analytics;
    LoadingState loadingState = LoadingState::Unknown;
    // Any value but Close makes the fixed step take the back key and treat it as ToHome.
    WindowState windowState = WindowState::Close;
    EventTimeState timeState = EventTimeState::NoEvent;

    // Empty until the host asks for a button; until then updates of its state are skipped and the
    // host is not told of them either.
    engine::Ref<EventButtonView> instanceEventButton;
    // Supplies the start and end that the clock is compared with.
    ConfigEventData currentEventData;
    // Its Id is what the host knows as the event's id. Reset when the event ends.
    ConfigTaskData currentTaskData;
    // While it is set, requests for sprite atlases can be answered from it.
    std::shared_ptr<engine::Bundle> bundle;
    // Null until there is a task whose progress can be kept, so entry points that the host may
    // call early check it.
    std::shared_ptr<TaskStorageController> taskStorageController;
    LocalizeController localizeController;
    // Kept after Init because the end of an event loads the list from the same address again.
    std::string eventModuleConfigJsonUrl;
    std::vector<engine::Ref<engine::Node>> indicatorsSet;
    // The time of the last clock check in seconds since the start. Beginning at 0, it puts the
    // first check at one second or later.
    float lastTimerUpdate = 0;
};

}  // namespace events
