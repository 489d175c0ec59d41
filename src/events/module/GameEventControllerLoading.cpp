/*
 * Takes the module from an address to a ready event through three host downloads: the events list,
 * the chosen event's task config, then the task's asset bundle. Each callback checks its answer,
 * moves loadingState on and asks for the next download. A blank answer or an exception ends the
 * chain in an error state, and nothing here tries again. The bundle step fills the members that
 * the window code uses, and UnloadResourcesAndBundle empties them again.
 */
#include <algorithm>

#include "engine/assets/Bundle.h"
#include "engine/data/Clock.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"
#include "engine/input/HitArea.h"
#include "events/module/CallHost.h"
#include "events/module/GameEventController.h"
#include "events/module/TaskStorageController.h"
#include "events/module/views/EventButtonView.h"
#include "events/module/views/FullCompleteWindowPresenter.h"
#include "events/module/views/HelpWindowPresenter.h"
#include "events/module/views/ProgressWindowPresenter.h"
#include "events/module/views/RewardWindowPresenter.h"

namespace events {
namespace {

// The host may answer after the controller is gone.
template <class Answer>
auto CallbackTo(GameEventController* controller, void (GameEventController::*step)(const Answer&)) {
    // The Ref is tested when the answer arrives, not when the download is asked for; an answer for
    // a controller that is gone is dropped.
    return [alive = engine::Ref<GameEventController>(controller), step](const Answer& answer) {
        if (alive) (alive.Get()->*step)(answer);
    };
}

std::string FileOf(const engine::Bundle& bundle, std::string_view name, const engine::AssetKind& kind) {
    const auto file = bundle.Find(name, kind);
    if (!file) throw engine::DataError(bundle.Name(), "there is no " + std::string(name));
    return *file;
}

template <class Asset>
Asset LoadAsset(engine::Bundle& bundle, std::string_view name) {
    // Named so that it lasts until the record is built; an unnamed scope would end before the next
    // line.
    const engine::AssetScope scope(bundle);
    return engine::ReadAs<Asset>(bundle.ReadJson(FileOf(bundle, name, engine::DOCUMENT_ASSET)));
}

// Never a shipped layout that happens to bear the name.
engine::Template LoadTemplate(engine::Bundle& bundle, std::string_view name) {
    // Called for its exception alone: a name that this bundle lacks must stop here, before the
    // load by name.
    FileOf(bundle, name, engine::LAYOUT_ASSET);
    return engine::Template::Load(bundle, name);
}

// The host makes the button much later, so a copy is tried now, while a flaw can still refuse the bundle.
engine::Template LoadButtonTemplate(engine::Bundle& bundle, const engine::Ref<engine::Node>& canvas) {
    engine::Template layout = LoadTemplate(bundle, "EventButton");
    const auto trial = layout.Instantiate(canvas);
    // The answer is kept in a bool because the trial is destroyed before the check, so neither
    // outcome leaves a stray button on the canvas.
    const bool isButton = static_cast<bool>(trial->Get<EventButtonView>());
    trial->Destroy();
    if (!isButton) throw engine::DataError(bundle.Name(), "there is no EventButtonView");
    return layout;
}

}  // namespace

void GameEventController::InitLoadingProcess(const std::string& url) {
    // Set before the call, as the host may run the callback before the download call returns. Set
    // afterwards, it would overwrite the state that the callback had already reached.
    loadingState = LoadingState::WaitingEventsConfig;
    CallHost("InitLoadingProcess", [&] {
        connector->DownloadJsonFromWeb(url, CallbackTo(this, &GameEventController::CallbackLoadingEventsConfig));
    });
}

void GameEventController::CallbackLoadingEventsConfig(const std::string& text) {
    engine::Log("Loading events config...");
    // The host reports a failed download as empty text, so this is also the path for network
    // errors.
    if (engine::IsBlank(text)) return StopLoading(LoadingState::HasErrorOnConfigs, "Events config is empty. Stoping.");
    try {
        const bool found = ChooseEvent(engine::FromJson<ConfigEvents>(
            text, "The events list from " + eventModuleConfigJsonUrl, ConfigEvents::LIMITS));
        // The state moves on before the next download is started, for the same reason as in
        // InitLoadingProcess. With no event to show, loading ends here without counting as an
        // error.
        loadingState = found ? LoadingState::WaitingTaskConfig : LoadingState::NoEvent;
        if (!found) return;
    } catch (const std::exception& failure) {
        engine::LogException(failure);
        loadingState = LoadingState::HasErrorOnConfigs;
        return;
    }
    CallHost("CallbackLoadingEventsConfig", [this] {
        connector->DownloadJsonFromWeb(currentEventData.ConfigURL,
                                       CallbackTo(this, &GameEventController::CallbackLoadingTaskConfig));
    });
}

// Picks the earliest starting event whose time state is not NoEvent. If three sorted events give
// NoEvent, NowEvent and FutureEvent, the second is chosen and the third is never examined.
// timeState is overwritten on each pass, so on success it belongs to the chosen event. The list is
// taken by value because it is sorted here.
bool GameEventController::ChooseEvent(ConfigEvents list) {
    std::ranges::stable_sort(list.Events, {}, &ConfigEventData::StartDataValue);
    // Read once, so that all events are judged against the same moment.
    const engine::DateTime now = engine::Clock::UtcNow();
    for (const ConfigEventData& event : list.Events) {
        timeState = GetTimeStateEventConfig(event, now);
        if (timeState != EventTimeState::NoEvent) {
            currentEventData = event;
            return true;
        }
    }
    return false;
}

void GameEventController::CallbackLoadingTaskConfig(const std::string& text) {
    engine::Log("Loading task config...");
    if (engine::IsBlank(text)) return StopLoading(LoadingState::HasErrorOnConfigs, "Task config is empty. Stoping.");
    try {
        const auto task = engine::FromJson<ConfigTaskData>(text, "The event's task from " + currentEventData.ConfigURL,
                                                           ConfigTaskData::LIMITS);
        // Building the storage reads the saved progress, or writes a first record. It sorts and
        // numbers its own copy of the stages, so code that needs stage indexes must take them from
        // GetStages, not from currentTaskData.
        taskStorageController = std::make_shared<TaskStorageController>(std::vector{task});
        currentTaskData = task;
    } catch (const std::exception& failure) {
        engine::LogException(failure);
        loadingState = LoadingState::HasErrorOnConfigs;
        return;
    }
    loadingState = LoadingState::WaitingTaskBundle;
    CallHost("CallbackLoadingTaskConfig", [this] {
        connector->DownloadAssetBundle(currentTaskData.BundleURL, currentTaskData.BundleVersion,
                                       CallbackTo(this, &GameEventController::CallbackLoadingTaskBundle));
    });
}

void GameEventController::CallbackLoadingTaskBundle(const std::shared_ptr<engine::Bundle>& loaded) {
    engine::Log("Loading event bundle...");
    if (!loaded) return StopLoading(LoadingState::HasErrorOnBundle, "AssetBundle is empty. Stoping.");
    try {
        // Stored before anything is read from it, so that the cleanup below can unload it after a
        // failure halfway.
        bundle = loaded;
        LoadResourcesFromBundle(*bundle);
    } catch (const std::exception& failure) {
        engine::LogException(failure);
        UnloadResourcesAndBundle();
        loadingState = LoadingState::HasErrorOnBundle;
        return;
    }
    // Order matters: the fonts and translations are handed over before windows register, and
    // ConnectWindows needs the presenters that LoadResourcesFromBundle has set.
    localizeController.Init(localizeFontAsset, currentTaskData.Translates);
    ConnectWindows();
    for (const auto& window : windows) localizeController.Register(*window);

    const bool announced = timeState == EventTimeState::FutureEvent;
    engine::Log(announced ? "FutureEvent" : "NowEvent");
    // Set before the event begins, because OpenWindow ignores calls in any other state. A future
    // event is loaded just as fully, but is not begun here.
    loadingState = LoadingState::Initialized;
    if (!announced) OnEventBeginHandler();
}

void GameEventController::LoadResourcesFromBundle(engine::Bundle& source) {
    localizeFontAsset = LoadAsset<LocalizeFontAsset>(source, "LocalizeFontAsset");
    sfxAsset = LoadAsset<SfxAsset>(source, "SfxAsset");
    eventButtonPrefab = LoadButtonTemplate(source, canvas);
    eventIndicatorPrefab = LoadTemplate(source, "EventIndicator");

    const auto makeWindow = [&](std::string_view name) {
        // The copy joins the list before its presenter is looked up, so a bundle that fails at
        // that point still has this window destroyed by UnloadResourcesAndBundle.
        const auto window = windows.emplace_back(LoadTemplate(source, name).Instantiate(canvas));
        window->SetActive(false);
        window->GetOrAdd<engine::HitArea>();  // However a bundle draws it, nothing beneath a window takes input.
        return window;
    };
    progressWindowPresenter = makeWindow("ProgressView")->Require<ProgressWindowPresenter>();
    helpWindowPresenter = makeWindow("HelpView")->Require<HelpWindowPresenter>();
    rewardWindowPresenter = makeWindow("RewardView")->Require<RewardWindowPresenter>();
    fullCompleteWindowPresenter = makeWindow("FullCompleteView")->Require<FullCompleteWindowPresenter>();
}

// Goes from the copies to their source: nodes first, then fonts, sounds and templates, and the
// bundle last. A bundle must be held on entry, since the last line dereferences it. loadingState
// is left to the caller.
void GameEventController::UnloadResourcesAndBundle() {
    if (instanceEventButton) instanceEventButton->GetNode().Destroy();
    // Exchanging empties the member before the loop starts, so nothing that runs during the
    // destruction can find half-destroyed entries in it.
    for (const auto& indicator : std::exchange(indicatorsSet, {})) {
        if (indicator) indicator->Destroy();
    }
    for (const auto& window : std::exchange(windows, {})) {
        localizeController.Unregister(*window);
        window->Destroy();
    }
    localizeController.ReleaseFonts();
    localizeFontAsset = {};
    sfxAsset = {};
    eventButtonPrefab = {};
    eventIndicatorPrefab = {};
    std::exchange(bundle, nullptr)->Unload();
}

// For answers that hold nothing, where there is no exception to log.
void GameEventController::StopLoading(LoadingState error, std::string_view warning) {
    engine::LogWarning(warning);
    loadingState = error;
}

}  // namespace events
