/*
 * Connects the game and the event module in both directions. Init waits for the game's content,
 * starts the module with this object as host and as tracker, and then calls the listeners that
 * came early. From then on the module asks here for downloads, pictures, sounds and payments, and
 * reports when an event begins or ends; the id and rules kept in between answer the game's own
 * questions. A reward goes through the prize journal in a fixed order: it is paid, saved,
 * confirmed by the module, and only then settled.
 */
#include "events/bridge/GameEventApiBridge.h"

#include <stdexcept>

#include "ads/reporting/LTVClient.h"
#include "contests/effects/DollEffectsLoader.h"
#include "core/audio/AudioManager.h"
#include "core/configuration/ApplicationSettingsObject.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/logging/DebugLog.h"
#include "core/save/PrizeJournal.h"
#include "core/web/URLManager.h"
#include "core/web/WebAssetLoader.h"
#include "core/windows/InfoWindowHandler.h"
#include "dressup/catalogue/ItemPicture.h"
#include "dressup/doll/Doll.h"
#include "dressup/economy/MoneyPanel.h"
#include "dressup/economy/PlayerInventory.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Preferences.h"
#include "engine/data/Strings.h"
#include "engine/scene/Scene.h"
#include "events/module/GameEventController.h"
#include "events/module/GetSpineAnimationResponse.h"

namespace events {

using core::Game;

ENGINE_COMPONENT(GameEventApiBridge);

namespace {

// Sets this bridge's payments apart in the journal, where an entry reads "event:" followed by the
// payment id.
constexpr std::string_view PRIZE_KIND = "event";

// Makes an error handler that logs the failure and still calls back, with an empty value, so that
// a failed download does not leave the module waiting. The braces fit the text callback and the
// bundle callback alike.
template <class Callback>
auto AnswerWithNothing(Callback callback) {
    return [callback = std::move(callback)](const core::FinishedRequest& failed) {
        core::DebugLog::LogError(failed.url + ": " + failed.error);
        callback({});
    };
}

}  // namespace

// Codes must match the table exactly: "jp" gives Japanese, while a code that is not listed, such
// as "nl", gives English.
SystemLanguage GameEventApiBridge::ConvertLanguageToEnum(std::string_view code) {
    using enum SystemLanguage;
    static const std::map<std::string_view, SystemLanguage> LANGUAGES{
        {"en", English}, {"ko", Korean}, {"es", Spanish},  {"it", Italian},    {"ru", Russian},
        {"fr", French},  {"de", German}, {"jp", Japanese}, {"pt", Portuguese}, {"cn", Chinese},
    };
    return LANGUAGES.contains(code) ? LANGUAGES.at(code) : English;
}

void GameEventApiBridge::OnBind() {
    gameEventModule = engine::Scene::Find<GameEventController>();
}

void GameEventApiBridge::OnCreate() {
    // A stage can be marked only when a save holds its payment, so settling is tried again
    // whenever prizes have been saved.
    Game().OnPrizesSaved.Subscribe(this, &GameEventApiBridge::SettleRewardedStages);
}

void GameEventApiBridge::OnEnable() {
    core::LocalizationManager::OnCurrentLanguageChange.Subscribe(
        engine::Owner::WhileEnabled(this), [this](const std::string& code) { ChangeLanguageInGameEvent(code); });
}

engine::Routine GameEventApiBridge::Init() {
    co_await engine::Until([] {
        return Game().dollEffectsLoader->DollEffectsConfigLoaded() && Game().dollEditorManager->AllBundlesLoaded();
    });
    // The first argument is the host that serves the module, the second the tracker for its
    // reports; this object plays both parts.
    gameEventModule->Init(this, this, Game().applicationSettings->gameEventConfigUrl,
                          ConvertLanguageToEnum(core::LocalizationManager::CurrentLanguage()));
    isInit = true;
    // The flag is set first, so a listener that calls OnApiInit again from here is answered at
    // once. The event is emptied before it is raised, so the waiting listeners are called for this
    // one start only.
    std::exchange(_onApiInit, {}).Raise();
}

void GameEventApiBridge::OnApiInit(engine::Owner owner, std::function<void()> listener) {
    if (isInit) {
        listener();
    } else {
        _onApiInit.Subscribe(std::move(owner), std::move(listener));
    }
}

const GameEventRules* GameEventApiBridge::GetCurrentEventInfo() const {
    // Without a running event the search is skipped and yields end(), the same result as an id
    // that has no rules. The pointer returned leads into the map and is valid only until
    // OnEventEnd erases the entry.
    const auto rules = _currentEventId ? currentEventsInfo.find(*_currentEventId) : currentEventsInfo.end();
    return rules == currentEventsInfo.end() ? nullptr : &rules->second;
}

void GameEventApiBridge::OnDressUpTaskComplete() {
    // The id is the one the module handed to OnEventBegin, which is its task's id, so it can be
    // passed back as it is. A look finished while no event runs counts for nothing.
    if (_currentEventId) gameEventModule->ApplyTaskStageComplete(*_currentEventId);
}

void GameEventApiBridge::CreateEventButton(engine::Ref<engine::Node> container) {
    gameEventModule->CreateEventButton(std::move(container));
}

engine::AudioClip GameEventApiBridge::GetEventAudio(SfxType type) const {
    // A type for which the module has no sound falls back to a default SoundEffect, so callers get
    // that one's clip and need no check of their own.
    return gameEventModule->GetEventAudio(type).value_or(SoundEffect()).Effect;
}

engine::AudioClip GameEventApiBridge::GetEventMarkerSound() const {
    return _currentEventId ? GetEventAudio(SfxType::EventMarker) : engine::AudioClip();
}

void GameEventApiBridge::ChangeLanguageInGameEvent(const std::string& code) {
    // A change before the start is not lost, because Init reads the current language itself when
    // it starts the module.
    if (isInit) gameEventModule->SetLocale(ConvertLanguageToEnum(code));
}

engine::Sprite GameEventApiBridge::GetSpriteForItem(const std::string& itemId) {
    // The two currencies have their own pictures in the configuration; other ids are looked up as
    // items.
    if (itemId == CoinCategory) return core::Configuration().coin;
    if (itemId == DiamondCategory) return core::Configuration().diamond;
    return dressup::SmallPictureOf(itemId);
}

std::optional<GetSpineAnimationResponse> GameEventApiBridge::GetSpineAnimationForItem(const std::string& itemId) {
    // The part before the first underscore is the category and the next part the effect's id. No
    // value means that the item is not an effect.
    const std::vector<std::string> parts = engine::Split(itemId, '_');
    if (parts.front() != dressup::Doll::CATEGORY_EFFECTS) return std::nullopt;

    const auto effect = Game().dollEffectsLoader->GetDollEffectInfo(parts.size() > 1 ? parts[1] : "");
    // An effect without loaded info still gets an answer, with an empty animation at scale 1,
    // which tells it apart from an item that is no effect.
    if (!effect) return GetSpineAnimationResponse({}, "", 1, {0, 0}, Game().spineUIMaterial);
    const core::GameConfiguration& look = core::Configuration();
    return GetSpineAnimationResponse(effect->spineAnimation, "animation", look.spinePreviewInGEMHelpWindowScale,
                                     look.spinePreviewInGEMHelpWindowOffset, Game().spineUIMaterial);
}

void GameEventApiBridge::DownloadJsonFromWeb(const std::string& url, TextCallback callback) {
    core::WebAssetLoader::Get(url)
        .Caching(core::CachingStrategy::RemoteFirst, core::URLManager::GetCacheLocationFromUrl)
        .OnTextReceived(this, callback)
        .OnError(this, AnswerWithNothing(callback))
        .Run();
}

void GameEventApiBridge::DownloadAssetBundle(const std::string& url, int version, BundleCallback callback) {
    core::WebAssetLoader::Get(url)
        .AssetType(core::WebAssetContentType::AssetBundle)
        .Version(static_cast<std::uint32_t>(version))
        .OnAssetBundleReceived(this, callback)
        .OnError(this, AnswerWithNothing(callback))
        .Run();
}

// The module marks the stage as taken as soon as this returns, so the balances are on disk by then, and the journal
// holds the payment until the mark is stored too. While the save cannot be written, the stage stays open: the game
// has it marked once a save holds the payment, and taking it again, once there is room, tries the save again.
void GameEventApiBridge::Rewarding(const RewardMap& rewards, const std::string& paymentId) {
    const std::string prize = std::string(PRIZE_KIND) + ":" + paymentId;
    core::PrizeJournal journal(Game());
    const bool paid = journal.Pay(prize, [&rewards] {
        for (const auto& [itemId, amount] : rewards) GetPrise(itemId, amount);
    });
    // A prize paid just now and still unsaved fails at once. One that an earlier call paid is not
    // paid again, but gets a new attempt to save, and only if that fails too is the player told.
    if (journal.IsUnsaved(prize) && (paid || !Game().Save())) {
        Game().infoWindowHandler->ShowWindow(core::LocalizationManager::GetTextByKey("key.cannot_save"),
                                             core::InfoWindowOptions::OPTION_OK);
        throw std::runtime_error("the game cannot be saved, so the stage stays open until it can");
    }
    // Settling has to wait in the queue: the module marks the stage after this method returns, so
    // a confirmation asked for here would come too early.
    Game().actionsToInvoke.Enqueue(this, [this] { SettleRewardedStages(); });
}

void GameEventApiBridge::SettleRewardedStages() {
    core::PrizeJournal journal(Game());
    for (const std::string& prize : journal.Entered(PRIZE_KIND)) {
        // The order of the conditions matters. The save must hold the payment before the module
        // marks the stage, and the mark must be stored before the journal forgets the entry. If a
        // step fails, the entry stays and a later call tries again. The prefix and its colon take
        // 6 characters, so "event:abc" is confirmed as "abc".
        if (!journal.IsUnsaved(prize) && gameEventModule &&
            gameEventModule->ConfirmRewarded(prize.substr(PRIZE_KIND.size() + 1)) && engine::Preferences::Save()) {
            journal.Settle(prize);
        }
    }
}

void GameEventApiBridge::GetPrise(const std::string& itemId, int amount) {
    core::GManager& game = Game();
    if (itemId == CoinCategory) {
        // The balance is read before the payment, because the animation counts from the old
        // amount: with 100 coins and a reward of 50 it starts at 100.
        const int before = game.Money();
        game.AddMoney(amount);
        game.moneyPanel->PlayGetCoinsAnimation(before);
    } else if (itemId == DiamondCategory) {
        const int before = game.Diamonds();
        game.AddDiamonds(amount);
        game.moneyPanel->PlayGetDiamondsAnimation(before);
    } else {
        dressup::PlayerInventory::AddItem(dressup::ItemInPlayerInventory(itemId));
    }
}

void GameEventApiBridge::PlayAudio(const engine::AudioClip& clip) {
    Game().audioManager->PlaySound(clip);
}

void GameEventApiBridge::PlayMusic(const engine::AudioClip& clip) {
    Game().audioManager->PlayMusic(clip);
}

void GameEventApiBridge::OnEventBegin(const std::string& eventId, const TaskData& task) {
    // Parsing comes first because it throws on a repeated type; the bridge is then left as it was
    // and no listener hears of the event.
    const GameEventRules rules = GameEventRules::ParseTaskData(task);
    currentEventsInfo.try_emplace(eventId, rules);
    _currentEventId = eventId;
    // The module now has the task whose stages it can mark, so payments left over from an earlier
    // run can be confirmed. The listeners come last and already find the current event set.
    SettleRewardedStages();
    OnEventBeginEvent.Raise(eventId, rules);
}

void GameEventApiBridge::OnEventEnd(const std::string& eventId) {
    currentEventsInfo.erase(eventId);
    // Cleared before the listeners are told, so that GetCurrentEventInfo gives them null.
    _currentEventId.reset();
    OnEventEndEvent.Raise(eventId);
}

void GameEventApiBridge::OnUpdateEventButtonState(bool hasNewCompletedState, bool hasUnViewed) {
    OnUpdateEventButtonStateEvent.Raise(hasNewCompletedState, hasUnViewed);
}

void GameEventApiBridge::TrackEvent(const std::string& actionType, const std::string& actionId) {
    ads::LTVClient::OnUserActions(ads::UserAction(actionType, actionId, /*isSuccessful=*/false));
}

}  // namespace events
