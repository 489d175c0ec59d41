/*
 * Runs the start-up sequence as one chain of routines and moves the loading bar from 0 to 100
 * percent on the way. Run awaits the steps in a fixed order, and they hand results on through the
 * shared game object rather than through return values: build settings first, then windows and
 * language, the version check, content, saved progress and adverts. Consent information and item
 * tags are requested early and awaited later, so those requests overlap with other work.
 */
#include "core/startup/StartUp.h"

#include "contests/effects/DollEffectsLoader.h"
#include "contests/weekly/ContestManager.h"
#include "core/audio/AudioManager.h"
#include "core/configuration/ApplicationExternalSettings.h"
#include "core/configuration/GameConfiguration.h"
#include "core/configuration/PackageBuilder.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/logging/DebugLog.h"
#include "core/notifications/NotificationManager.h"
#include "core/records/UpdatesData.h"
#include "core/startup/LoadingScreen.h"
#include "core/version/UpdateRequiredWindowOnStart.h"
#include "core/web/Documents.h"
#include "core/web/WebAssetLoader.h"
#include "core/windows/InfoWindowHandler.h"
#include "dressup/cabinet/CabinetManager.h"
#include "engine/Engine.h"
#include "engine/data/Clock.h"
#include "engine/data/Preferences.h"
#include "events/bridge/GameEventApiBridge.h"
#include "platform/IOnlineServices.h"
#include "platform/Services.h"
#include "progression/deliveries/DeliveryManager.h"
#include "progression/diary/DiaryTasksManager.h"
#include "progression/tags/ItemTagsLoader.h"

namespace core {
namespace {

// A stored value under this key marks an installation that has run before. Renaming it would make
// existing installations count as first runs again.
constexpr std::string_view FIRST_RUN_KEY = "first_run_time";
constexpr int EXTERNAL_SETTINGS_TIMEOUT = 5;

}  // namespace

engine::Routine StartUp::Run() {
    loadingTimer = engine::Clock::RealSeconds();
    // Without settings the attempt ends here: finished stays false, MarkStarted is not called, and
    // ApplyBuildSettings never gets to dereference the null pointer.
    if (!game.builder->settings) {
        engine::LogError("No settings found for current platform");
        co_return;
    }
    AdvertStartUp::PrepareReporting();
    ReadFirstRunTime();
    ApplyBuildSettings();
    game.deliveryManager = std::make_unique<progression::DeliveryManager>();

    co_await StartOnlineServices();
    co_await PrepareWindowsAndLanguage();
    co_await PrepareNotifications();
    co_await CheckVersion();
    co_await LoadContent();
    // Only starts the request. WaitForInformation collects the outcome further down, after
    // progress and the adverts configuration have loaded in the meantime.
    consent.RequestInformation();
    co_await consent.AskAboutTracking();
    co_await LoadProgress();
    ShowProgress(60, "key.loading_initializing_ads");
    co_await adverts.DownloadAdsConfig();
    FillCabinet();
    co_await consent.WaitForInformation();

    DebugLog::Log("[before] AdsManager.Instance.Init");
    game.loadingSprite2->SetActive(false);
    // The mediator takes this answer as its argument, so adverts cannot start before the player
    // has dealt with the question.
    const bool isUser16OrOlder = co_await consent.AskAboutAgeAndPrivacy();
    adverts.StartMediator(isUser16OrOlder);
    StartContest();
    AdvertStartUp::ReportApplicationStart();
    // Set only after the last step, so IsFinished stays false during every wait above.
    finished = true;
    engine::Engine::Current().MarkStarted();
}

void StartUp::ReadFirstRunTime() {
    const engine::DateTime now = engine::Clock::Now();
    const std::string stamp = engine::Preferences::GetString(FIRST_RUN_KEY);
    // An empty stamp means that nothing was stored yet. FirstRun is set only in this branch, and
    // the stamp is saved at once so that the next launch takes the other one.
    if (stamp.empty()) {
        game.FirstRunTime = now;
        game.FirstRun = true;
        engine::Preferences::SetString(FIRST_RUN_KEY, now.ToString());
        engine::Preferences::Save();
    } else {
        // A stamp that cannot be parsed still counts as an earlier run and yields the minimum
        // date, so the game then appears to have been installed very long ago.
        game.FirstRunTime = engine::DateTime::Parse(stamp).value_or(engine::DateTime::Min());
    }
    DebugLog::LogFormat("FirstRunTime: {} Now: {}", game.FirstRunTime.ToString(), now.ToString());
}

void StartUp::ApplyBuildSettings() {
    game.applicationSettings = game.builder->settings;
    // Reads through the pointer assigned just above, so these two lines must keep their order.
    game.targetPlatform = ApplicationPlatform::GetTargetPlatform(game.applicationSettings->targetPlatform);
    DebugLog::LogFormat("Current Platform: {}", ApplicationPlatform::NameOf(game.targetPlatform));
}

engine::Routine StartUp::StartOnlineServices() {
    try {
        co_await platform::Services::Get<platform::IOnlineServices>().Initialize("production");
    } catch (const std::exception& error) {
        DebugLog::LogError(error.what());
    }
    // This status and the one at 5 percent are literal texts, because ShowProgress looks its text
    // up in the localization manager, which is initialized only after them.
    game.UpdateLoadingStatus(0, "START");
    game.loadingSprite2->SetActive(true);
    co_await engine::EndOfFrame();
}

engine::Routine StartUp::PrepareWindowsAndLanguage() {
    game.infoWindowHandler->Init();
    // Both members belong to the class and outlast this attempt. The lambda captures nothing and
    // looks the game up at each click, so it holds no pointer to a StartUp that may be gone.
    BaseWindow::PlayClickSoundMethod = [] { Game().audioManager->PlayPop(); };
    BaseWindow::StandartWindowAnimationClip = game.infoWindowHandler->GetAnimationClip();

    game.UpdateLoadingStatus(5, "Learning how to talk");
    game.localizationManager->Init();
    ShowProgress(10, "key.loading_locales");
    co_await locales.LoadLocales();
    // Comes after the awaited LoadLocales, so the saved language is applied once that loading has
    // ended.
    LocalizationManager::SetSavedLanguage();
}

engine::Routine StartUp::PrepareNotifications() {
    ShowProgress(20, "key.loading_initializing_notifications");
    DebugLog::Log("[before] NotificationManager.RequestAuthorization");
    co_await NotificationManager::RequestAuthorization();
}

engine::Routine StartUp::CheckVersion() {
    co_await game.gameVersionManager->Init();
    ShowUpdateApplicationWindowIfRequired();
}

void StartUp::ShowUpdateApplicationWindowIfRequired() {
    // Init has finished by now, so the status reflects the downloaded list. If that download
    // failed the status is ActualVersion and no window appears.
    const GameVersionStatus status = game.gameVersionManager->CurrentVersionStatus();
    if (status != GameVersionStatus::ActualVersion) {
        game.updateRequiredWindowOnStart->Show(status);
    }
}

// When the content update fails this waits for good, until the player's retry replaces the whole attempt.
engine::Routine StartUp::LoadContent() {
    DebugLog::Log("[before] CheckUpdates");
    ShowProgress(30, "key.loading_initializing_tracking");
    // The wait below dereferences this loader in its condition, so it has to exist before then.
    game.dollEffectsLoader = std::make_unique<contests::DollEffectsLoader>(*Configuration().dollEffectsLocalSettings);
    // The tags load alongside the content update. The handle is kept so that the routine can be
    // joined below, before the event bridge and the diary tasks are initialized.
    const engine::RoutineHandle tags = StartRoutine(game.tagsLoader->LoadTags(BuildSettings().itemsTagsConfigURL));
    StartRoutine(content.CheckUpdates());

    // Both documents must be there before start-up goes on, whichever arrives first.
    co_await engine::Until(
        [this] { return content.DocumentArrived() && game.dollEffectsLoader->DollEffectsConfigLoaded(); });
    co_await tags;
    co_await game.gameEventApiBridge->Init();
    co_await game.diaryTasksManager->Init(BuildSettings().dairyConfigURL);
}

engine::Routine StartUp::LoadProgress() {
    game.loadingSprite2->SetActive(true);
    ShowProgress(40, "key.loading_initializing_crosspromo");
    DebugLog::Log("[before] InitCrossPromo");
    // Awaited before Load, so game.settings is no longer null when the saved progress is read.
    co_await InitExternalSettings();

    ShowProgress(50, "key.loading_game_progress");
    DebugLog::Log("[before] Load");
    game.Load();
    co_await engine::NextFrame();
}

engine::Routine StartUp::InitExternalSettings() {
    co_await WebAssetLoader::Get(BuildSettings().externalSettingsURL)
        .Timeout(EXTERNAL_SETTINGS_TIMEOUT)
        .Caching(CachingStrategy::RemoteFirst, URLManager::GetCacheLocationFromUrl)
        .OnTextReceived(this, [this](const std::string& text) { ParseSettingsJson(text); })
        .OnError(this, SettingsURLLoadError)
        .Start();
    // Covers a failed request, a timeout and a text that could not be read, since none of them
    // sets game.settings. Settings that are already there are kept.
    if (!game.settings) {
        game.settings = std::make_shared<ApplicationExternalSettings>();
    }
}

void StartUp::ParseSettingsJson(const std::string& text) {
    const std::string name = DocumentFrom("the external settings", BuildSettings().externalSettingsURL);
    // An unreadable document leaves game.settings untouched, and InitExternalSettings then
    // supplies defaults if there are none.
    if (auto settings = ReadDocument<ApplicationExternalSettings>(text, name)) {
        game.settings = std::make_shared<ApplicationExternalSettings>(std::move(*settings));
    }
}

void StartUp::SettingsURLLoadError(const FinishedRequest& failed) {
    DebugLog::Log("CrossPromoCreativesURLLoadError: " + failed.error);
}

void StartUp::FillCabinet() {
    DebugLog::Log("updatablesOncePerSecond.Add(deliveryManager);");
    // The list receives a raw pointer while game.deliveryManager stays the owner, so the manager
    // must not be replaced while it is listed.
    game.updatablesOncePerSecond.Add(game.deliveryManager.get());
    game.cabinetManager->UpdateCabinet();
    ShowProgress(100, "key.loading_almost_finished");
    // Counts from the beginning of Run and includes the time the player took over the tracking
    // question, but not the later one about age and privacy. A start at 2.0 and an end at 9.46 log
    // "7.5 s to Startup".
    DebugLog::LogFormat("{:.1f} s to Startup", engine::Clock::RealSeconds() - loadingTimer);
}

void StartUp::StartContest() {
    // updatesData may be null, and the test order keeps contestData from being read then. In that
    // case the contest buttons are hidden, just as for a contest that cannot be held.
    if (game.updatesData && game.updatesData->contestData.CanBeHeld()) {
        game.contestManager->Init(game.updatesData->contestData);
    } else {
        game.contestManager->HideAllButtons();
    }
}

void StartUp::ShowProgress(int percent, std::string_view key) {
    game.UpdateLoadingStatus(percent, LocalizationManager::GetTextByKey(key));
}

}  // namespace core
