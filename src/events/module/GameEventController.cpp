/*
 * Takes an event from its start to its end by checking the clock at most once a second. Init
 * stores the host and starts loading; once that has reached Initialized, OnUpdate lets CheckTime
 * begin a coming event or end the running one, and the end starts the loading again. The host
 * hears of this through CallHost, so an exception it throws is logged and the cycle goes on.
 * Progress is kept in the task store, and the methods here that change it refresh the button
 * afterwards.
 */
#include "events/module/GameEventController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/Bundle.h"
#include "engine/async/Time.h"
#include "engine/data/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteAtlas.h"
#include "events/module/CallHost.h"
#include "events/module/TaskStorageController.h"
#include "events/module/views/EventButtonView.h"

namespace events {

ENGINE_COMPONENT(GameEventController);

namespace {

using engine::TimeSpan;

// Differences below half a millisecond count as none: 0.4 ms becomes 0 and 0.6 ms becomes 1.
TimeSpan InWholeMilliseconds(TimeSpan span) {
    return TimeSpan::FromMilliseconds(std::round(span.TotalMilliseconds()));
}

void RequireContainer(const engine::Ref<engine::Node>& container) {
    if (!container) throw std::invalid_argument("container");
}

}  // namespace

GameEventController::EventTimeState GameEventController::GetTimeStateEventConfig(const ConfigEventData& event,
                                                                                 engine::DateTime utcNow) {
    // For an event from 10:00 to 12:00, 11:00 gives NowEvent, 9:00 FutureEvent and 13:00 NoEvent.
    if (event.StartDataValue() < utcNow && event.EndDataValue() > utcNow) return EventTimeState::NowEvent;
    return event.StartDataValue() > utcNow ? EventTimeState::FutureEvent : EventTimeState::NoEvent;
}

void GameEventController::OnCreate() {
    canvas = &GetNode();
    engine::SpriteAtlas::onRequested.Subscribe(
        this, [this](std::string_view name, std::optional<engine::SpriteAtlas>& answer) {
            // Atlases inside the event's bundle are found only through this answer. One that
            // another listener has already given is left alone.
            if (bundle && !answer) answer = engine::SpriteAtlas::Load(*bundle, name);
        });
}

void GameEventController::Init(engine::Ref<Connector> host, const std::string& url, SystemLanguage language) {
    Init(std::move(host), nullptr, url, language);
}

void GameEventController::Init(engine::Ref<Connector> host, engine::Ref<IAnalyticsTracker> tracker,
                               const std::string& url, SystemLanguage language) {
    // Once loading has moved the state on, a further call neither replaces the host nor loads
    // again.
    if (loadingState != LoadingState::Unknown) return;
    engine::Log("Init...");
    connector = std::move(host);
    analytics = AnalyticsWrapper(std::move(tracker));
    eventModuleConfigJsonUrl = url;
    SetLocale(language);
    // Loading comes last, since the event it leads to is reported to the connector and the
    // analytics set above.
    InitLoadingProcess(eventModuleConfigJsonUrl);
}

void GameEventController::CreateEventButton(engine::Ref<engine::Node> container) {
    RequireContainer(container);
    instanceEventButton = eventButtonPrefab.Instantiate<EventButtonView>(container);
    instanceEventButton->OnClick.Subscribe(this, &GameEventController::OpenWindow);
    UpdateEventButtonState();
}

void GameEventController::CreateEventIndicator(engine::Ref<engine::Node> container) {
    RequireContainer(container);
    // A container that already has a child is left as it is, so asking twice does not stack two
    // indicators.
    if (container->ChildCount() == 0) indicatorsSet.push_back(eventIndicatorPrefab.Instantiate(container));
}

void GameEventController::ApplyTaskStageComplete(const std::string& taskId) {
    // Before the store exists there is no stage to advance, and the completion is dropped.
    if (!taskStorageController) return;
    taskStorageController->ApplyTaskStageComplete(taskId);
    UpdateEventButtonState();
}

std::optional<SoundEffect> GameEventController::GetEventAudio(SfxType type) const {
    const auto sound = std::ranges::find(sfxAsset.SoundEffects, type, &SoundEffect::Type);
    return sound == sfxAsset.SoundEffects.end() ? std::nullopt : std::optional(*sound);
}

void GameEventController::DebugResetProgress() {
    if (!taskStorageController) return;
    taskStorageController->ClearAll();
    UpdateEventButtonState();
}

// The fixed step comes before every update, so the host's screens beneath never see a key that closes a window.
void GameEventController::OnFixedUpdate() {
    // The window state is tested first, so while no window is open the back key is not consumed
    // and stays with the host.
    if (windowState != WindowState::Close && engine::Input::ConsumeBack()) {
        OnWindowEventActionHandler(WindowAction::ToHome);
    }
}

void GameEventController::OnUpdate() {
    const float now = engine::Time::SinceStart();
    // Compares whole seconds: after a check at 59.9 the next one comes in the first frame at 60 or
    // later, not a full second afterwards.
    if (std::trunc(now) <= std::trunc(lastTimerUpdate)) return;
    lastTimerUpdate = now;
    if (loadingState == LoadingState::Initialized) CheckTime();
}

void GameEventController::CheckTime() {
    if (timeState == EventTimeState::NowEvent) {
        if (instanceEventButton) instanceEventButton->SetTimeLeft(TimeLeft());
        // Ending resets the event's data and begins a new load, so it comes after the button has
        // been given its last time.
        if (TimeLeft() < TimeSpan()) OnEventEndHandler();
    } else if (InWholeMilliseconds(engine::Clock::UtcNow() - currentEventData.StartDataValue()) > TimeSpan()) {
        OnEventBeginHandler();
    }
}

TimeSpan GameEventController::TimeLeft() const {
    return InWholeMilliseconds(currentEventData.EndDataValue() - engine::Clock::UtcNow());
}

void GameEventController::OnEventBeginHandler() {
    // Set before the host is called, so a host that throws is not told of the same beginning again
    // at the next check.
    timeState = EventTimeState::NowEvent;
    CallHost("OnEventBeginHandler", [this] { connector->OnEventBegin(currentTaskData.Id, currentTaskData.Task); });
    // A store that already existed means that the player has met this event before, so the login
    // is reported just once per store.
    if (taskStorageController->IsNowCreated()) analytics.EventBeginTrack(currentTaskData.Id);
}

void GameEventController::OnEventEndHandler() {
    // The old state tells whether a window was open, since only then is there host music to bring
    // back.
    if (std::exchange(windowState, WindowState::Close) != WindowState::Close) RestoreHostMusic();
    UnloadResourcesAndBundle();

    // The id is copied because the task data is cleared before the host, which needs the id, is
    // told.
    const std::string taskId = currentTaskData.Id;
    currentTaskData = {};
    timeState = EventTimeState::NoEvent;
    CallHost("OnEventEndHandler", [&] { connector->OnEventEnd(taskId); });
    InitLoadingProcess(eventModuleConfigJsonUrl);
}

void GameEventController::UpdateEventButtonState() {
    if (!instanceEventButton) return;
    TaskStorageController& store = *taskStorageController;
    instanceEventButton->SetHasNotofication(store.HasNewCompletedState());
    instanceEventButton->SetTimeLeft(TimeLeft());
    CallHost("UpdateEventButtonState", [&] {
        // The second flag is true while the progress last viewed differs from the actual one.
        connector->OnUpdateEventButtonState(instanceEventButton->HasNotofication(),
                                            store.GetViewedActualValue() != store.GetActualValue());
    });
}

}  // namespace events
