/*
 * Brings the game up and holds its shared state. Creation puts up the loading screen and sets
 * StartUp going, and each frame then runs the main loop with the time since the start. Currency
 * changes go through setters that store the value in saveData and raise an event, and money and
 * diamonds are also reported to the server at limited intervals. Load creates the save file
 * object, and until then Save does nothing but return false.
 */
#include "core/game/GManager.h"

#include "contests/effects/DollEffectsLoader.h"
#include "contests/weekly/ServerManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/logging/DebugLog.h"
#include "core/notifications/NotificationManager.h"
#include "core/records/AdditionalDollData.h"
#include "core/records/DollData.h"
#include "core/records/FeatureItem.h"
#include "core/save/DollPreviews.h"
#include "core/save/GameLoader.h"
#include "core/save/SaveFile.h"
#include "core/settings/SettingsWindow.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/StartUp.h"
#include "core/version/GameVersionManager.h"
#include "dressup/cabinet/CabinetManager.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/Engine.h"
#include "engine/async/Time.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/Log.h"
#include "engine/scene/Settings.h"
#include "progression/deliveries/DeliveryManager.h"
#include "progression/tags/ItemTagsLoader.h"
#include "progression/tags/ItemTagsManager.h"

#include <algorithm>
#include <utility>

namespace core {
namespace {

constexpr float BALANCE_REPORT_SECONDS = 5;
constexpr int TEST_NOTIFICATION_TYPE = 100;
constexpr double TEST_NOTIFICATION_SECONDS = 10;

engine::Ref<GManager> FindInstance() {
    return engine::Scene::Find<GManager>();
}

int BalanceAfter(int balance, int change) {
    // The sum is made in double, where two ints cannot overflow. A balance of 50 with a change of
    // -80 gives -30, which becomes 0.
    return engine::TruncateToInt(std::max(static_cast<double>(balance) + change, 0.0));
}

}  // namespace

ENGINE_COMPONENT(GManager);

GManager::GManager()
    : serverManager(std::make_unique<contests::ServerManager>()),
      gameVersionManager(std::make_unique<GameVersionManager>()),
      tagsLoader(std::make_unique<progression::ItemTagsLoader>()),
      tagsManager(std::make_unique<progression::ItemTagsManager>()) {}

GManager::~GManager() = default;

engine::Ref<GManager> GManager::Instance() {
    static engine::Ref<GManager> _instance;
    // Searches again for as long as the kept reference is empty, so a call that comes before the
    // scene has a manager does not settle the answer.
    if (!_instance) {
        _instance = FindInstance();
    }
    return _instance;
}

GManager& Game() {
    return *GManager::Instance();
}

void GManager::Configure(engine::Settings& values) {
    values.Read("contestIsEnabled", contestIsEnabled);
    values.Read("tagView", tagView);
    values.Read("spineUIMaterial", spineUIMaterial);
}

void GManager::OnCreate() {
    StartCounting(engine::Time::SinceStart());
    DebugLog::Log("Application.persistentDataPath: " + engine::Files::PersistentData());
    saveJsonPath = engine::Files::PersistentData() + "/save.json";
    // UpdateLoadingStatus uses this screen without testing for it, so it has to exist before Init1
    // sets start-up going.
    loadingSprite2 =
        Configuration().loadingScreen.Instantiate<LoadingScreen>(canvasRectTransform->Require("LoadingLayer"));
    Init1();
    settingsWindow->LoadSettings();
}

void GManager::OnUpdate() {
    RunFrame(engine::Time::SinceStart());
}

void GManager::Init1() {
    if (startUp) {
        // The tags of the dropped attempt go with it, so that none is registered twice.
        tagsLoader = std::make_unique<progression::ItemTagsLoader>();
        tagsManager = std::make_unique<progression::ItemTagsManager>();
    }
    // The assignment destroys the previous attempt before the routine of the new one is started.
    startUp = std::make_unique<StartUp>(*this);
    startUp->StartRoutine(startUp->Run());
}

bool GManager::IsStarted() const {
    return startUp && startUp->IsFinished();
}

void GManager::UpdateLoadingStatus(int percent, const std::string& description) {
    if (!description.empty()) {
        loadingSprite2->SetDescriptionText(description);
    }
    if (percent != -1) {
        loadingSprite2->SetPercentValue(percent);
    }
}

void GManager::SetTagsToItems(const ItemsTagsConfig& config) {
    // Undoes the previous call by cutting each item back to its noted count. An item with 3 tags
    // of its own and 2 from the document has 5, and returns to 3 here. This relies on added tags
    // standing at the end of the list. The min keeps resize from padding a list that has become
    // shorter than its count.
    for (const auto& [item, count] : tagsOfTheirOwn) {
        item->tags.resize(std::min(item->tags.size(), count));
    }
    tagsOfTheirOwn.clear();
    // Counts are noted before AddTags runs, so they leave out the document's tags, and they are
    // taken afresh to take in items that are new to the catalogue.
    for (const auto& item : dollEditorManager->featureItems) {
        tagsOfTheirOwn.emplace_back(item, item->tags.size());
    }
    ContentUpdater::AddTags(config, dollEditorManager->featureItems);
}

float GManager::GetSecondsFromStart() {
    static const engine::DateTime startTimeDate(2020, 1, 1);
    return static_cast<float>((engine::Clock::Now() - startTimeDate).TotalSeconds());
}

void GManager::SetMoney(int value) {
    // Stored before the report and the event, so that a handler which reads Money gets the new
    // balance.
    saveData.money = value;
    ReportBalances();
    OnMoneyValueChanged.Raise(value);
}

void GManager::SetDiamonds(int value) {
    saveData.diamonds = value;
    ReportBalances();
    OnDiamondsValueChanged.Raise(value);
}

void GManager::AddMoney(int amount) {
    SetMoney(BalanceAfter(Money(), amount));
}

void GManager::AddDiamonds(int amount) {
    SetDiamonds(BalanceAfter(Diamonds(), amount));
}

void GManager::SetPetTokens(int value) {
    saveData.freePetTokens = value;
    OnPetTokensValueChanged.Raise(value);
}

// A change that comes too soon is not reported later: the next report carries both balances anyway.
void GManager::ReportBalances() {
    const float now = engine::Time::SinceStart();
    // With the last report at 100 seconds, a change at 103 is not sent and one at 106 is. The last
    // time begins at 0, so the first five seconds of a run send nothing either.
    if (now > _lastMoneyDataSend + BALANCE_REPORT_SECONDS) {
        _lastMoneyDataSend = now;
        serverManager->SendMyMoneyStatistics();
    }
}

bool GManager::Save() {
    if (!saveFile || !saveFile->Write(saveData)) {
        return false;
    }
    // A write made while a prize is being paid may hold only part of it, so the list is left for a
    // later write to settle.
    if (!payingPrize && !unsavedPrizes.empty()) {
        // Emptied before the event, so that a handler which saves again does not raise it a second
        // time.
        unsavedPrizes.clear();
        OnPrizesSaved.Raise();
    }
    return true;
}

void GManager::Load() {
    saveFile = std::make_unique<SaveFile>(saveJsonPath);
    std::optional<SaveData> saved;
    try {
        saved = saveFile->Read();
    } catch (const engine::ReadError& error) {
        engine::Engine::Current().Fail(error.what());
        // Going on would hand GameLoader an empty value, as though the player had no save.
        return;
    }
    GameLoader(*this).Load(std::move(saved));
}

void GManager::RemoveDollDada(const std::shared_ptr<DollData>& dollData) {
    DebugLog::LogFormat("RemoveDollData 1, saveData.dolls.count: {}", saveData.dolls.size());
    // Compares pointers, not ids: the caller must pass the very object that the save holds. For
    // any other, nothing is removed or written.
    const auto found = std::ranges::find(saveData.dolls, dollData);
    if (found == saveData.dolls.end()) {
        return;
    }
    // The argument is a reference and may be the list's own element, which erase overwrites or
    // destroys, so the id is read first.
    const int id = dollData->id;
    saveData.dolls.erase(found);
    DollPreviews::Delete(id);
    // The care record of the removed doll stays in the save, with only its hunger time reset.
    for (const auto& care : saveData.additions) {
        if (care->id == id) {
            care->lastHungerTimeCheck = 0;
        }
    }
    DebugLog::LogFormat("RemoveDollData 2, saveData.dolls.count: {}", saveData.dolls.size());
    Save();
}

void GManager::SetFrozen(bool value) {
    DebugLog::LogFormat("frozen set {}", engine::FlagText(value));
    _frozen = value;
}

// Leaves the doll editor as it is, just as ShowDollEditor leaves the cabinet, so switching from
// one to the other takes a call to both.
void GManager::ShowCabinet(bool show) {
    cabinetManager->SetActive(show);
    cabinetBG->SetActive(show);
    cabinetInterface->SetActive(show);
}

void GManager::ShowDollEditor(bool show) {
    dollEditorManager->SetActive(show);
    dollEditorInterface->SetActive(show);
}

void GManager::PlayAnimation(engine::Animation& animation) {
    animation.Play();
}

void GManager::SendTestNotification() {
    DebugLog::Log("SendTestNotification");
    NotificationManager::SendNotification(TEST_NOTIFICATION_TYPE, TEST_NOTIFICATION_SECONDS);
}

}  // namespace core
