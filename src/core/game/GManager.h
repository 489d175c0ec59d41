#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/configuration/ApplicationPlatform.h"
#include "core/game/MainLoop.h"
#include "core/game/SceneLinks.h"
#include "core/records/SaveData.h"
#include "engine/async/Event.h"
#include "engine/data/DateTime.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"

namespace engine {
class Animation;
}  // namespace engine

namespace contests {
class DollEffectsLoader;
class ServerManager;
}  // namespace contests

namespace progression {
class DeliveryManager;
class ItemTagsLoader;
class ItemTagsManager;
}  // namespace progression

namespace ads {
struct CrossPromoOffer;
}  // namespace ads

namespace core {

struct FeatureItem;
class GameVersionManager;
class LoadingScreen;
class SaveFile;
class StartUp;
struct ApplicationExternalSettings;
struct ApplicationSettingsObject;
struct ItemsTagsConfig;
struct UpdatesData;

// The hub of the game's one scene, through which features find each other. It holds the save and the currencies, runs
// the game's timers, and has StartUp bring the game to the cabinet.
//
// Layout: "contestIsEnabled", "tagView" (a template) and "spineUIMaterial".
class GManager final : public engine::Component, public SceneLinks, public MainLoop {
public:
    GManager();
    ~GManager() override;

    // Empty while the scene has no game manager.
    static engine::Ref<GManager> Instance();

    // The game clock: local time in seconds since 2020 began. As a float it moves in steps of 16 seconds or more, and
    // stored care times rely on that type.
    static float GetSecondsFromStart();

    // The setters raise their events, also for an unchanged value, and do not save.
    int Money() const { return saveData.money; }
    void SetMoney(int value);
    int Diamonds() const { return saveData.diamonds; }
    void SetDiamonds(int value);
    int PetTokens() const { return saveData.freePetTokens; }
    void SetPetTokens(int value);
    // Amounts come from documents and balances from the save, so the sum is kept between 0 and the largest int.
    void AddMoney(int amount);
    void AddDiamonds(int amount);

    // Writes saveData, and tells whether the save on disk holds it now. A failure is logged and leaves the old file
    // whole. Writes nothing before Load.
    bool Save();
    // Reads the save, or begins a new game, and prepares the cabinet. A save that the system refuses to read ends the
    // game instead, and leaves the save untouched.
    void Load();
    // Whether Load has come, so that saveData is the player's.
    bool IsLoaded() const { return saveFile != nullptr; }
    // Removes a doll of the save, with its preview, and saves.
    void RemoveDollDada(const std::shared_ptr<DollData>& dollData);
    void ClearGottenItems() { saveData.gottenItems.clear(); }

    // The input lock: while an animation holds it, the controls that ask for it ignore taps.
    bool Frozen() const { return _frozen; }
    void SetFrozen(bool value);

    void ShowCabinet(bool show);
    void ShowDollEditor(bool show);

    // Starts the game up from the beginning, dropping an attempt that is under way.
    void Init1();
    // Whether start-up has run to its end, questions included.
    bool IsStarted() const;
    // An empty description or a percent of -1 leaves that part of the loading screen as it is.
    void UpdateLoadingStatus(int percent, const std::string& description);
    // The catalogue outlives a retried start-up, which reads the document again: the tags that the dropped attempt
    // added go first, so that none is there twice and the items of bundles that have come since get theirs.
    void SetTagsToItems(const ItemsTagsConfig& config);

    // For controls and clips.
    void Init() {}
    static void PlayAnimation(engine::Animation& animation);
    void SetMouseDownFalse() { mouseDown = false; }
    static void SendTestNotification();

    // Made with the game manager.
    std::unique_ptr<contests::ServerManager> serverManager;
    std::unique_ptr<GameVersionManager> gameVersionManager;
    std::unique_ptr<progression::ItemTagsLoader> tagsLoader;
    std::unique_ptr<progression::ItemTagsManager> tagsManager;
    // Made by start-up, and made again when it is retried.
    std::unique_ptr<progression::DeliveryManager> deliveryManager;
    std::unique_ptr<contests::DollEffectsLoader> dollEffectsLoader;

    // Null until start-up has come to them.
    std::shared_ptr<const ApplicationSettingsObject> applicationSettings;
    std::shared_ptr<const ApplicationExternalSettings> settings;
    std::shared_ptr<const UpdatesData> updatesData;

    SaveData saveData;
    // Kept by PrizeJournal: the prizes of saveData.paidPrizes that no write of the save has held since they were paid,
    // and whether one is being paid, when a write holds only part of it.
    std::vector<std::string> unsavedPrizes;
    bool payingPrize = false;
    // After the first write of the save that holds unsaved prizes, so that their marks may be stored now.
    engine::Event<> OnPrizesSaved;
    std::string saveJsonPath;
    TargetPlatform targetPlatform = TargetPlatform::Android;
    engine::DateTime FirstRunTime;
    bool FirstRun = false;
    std::vector<std::string> updatesAfterFirstTime;  // The bundles that came out after the first run, by file name.
    std::vector<std::shared_ptr<ads::CrossPromoOffer>> crossPromoOffers;
    bool yesAge = false;
    bool yesShareData = false;

    engine::Ref<LoadingScreen> loadingSprite2;
    engine::Ref<BaseWindow> openedWindow;  // The window that was shown last, until it hides.
    bool noSound = false;                  // Silences one-shot sounds.
    bool mouseDown = false;

    bool contestIsEnabled = true;
    engine::Template tagView;
    engine::Material spineUIMaterial;

    engine::Event<int> OnMoneyValueChanged;
    engine::Event<int> OnDiamondsValueChanged;
    engine::Event<int> OnPetTokensValueChanged;
    engine::Event<> OnNewPet;
    engine::Event<> OnPetDied;
    engine::Event<> OnChangeLanguage;

private:
    void Configure(engine::Settings& values) override;
    void OnCreate() override;
    void OnUpdate() override;
    void ReportBalances();

    std::unique_ptr<SaveFile> saveFile;
    std::unique_ptr<StartUp> startUp;
    bool _frozen = false;
    std::vector<std::pair<std::shared_ptr<FeatureItem>, std::size_t>> tagsOfTheirOwn;  // Counts before the document.
    float _lastMoneyDataSend = 0;
};

// The game manager. Throws when the scene has none.
GManager& Game();

}  // namespace core
