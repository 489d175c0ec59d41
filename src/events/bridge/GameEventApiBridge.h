#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Event.h"
#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "events/bridge/GameEventRules.h"
#include "events/module/IAnalyticsTracker.h"
#include "events/module/IExternalConnectorGameEventModule.h"
#include "events/module/SfxAsset.h"
#include "events/module/localization/SystemLanguage.h"

namespace events {

class GameEventController;

// The game's side of the event module. It serves the module with downloads, pictures and sound, pays its rewards, and
// tells the rest of the game which event runs and what that event asks for.
class GameEventApiBridge final : public engine::Component,
                                 public IExternalConnectorGameEventModule,
                                 public IAnalyticsTracker {
public:
    static constexpr std::string_view CoinCategory = "coin";
    static constexpr std::string_view DiamondCategory = "diamond";

    static SystemLanguage ConvertLanguageToEnum(std::string_view code);

    // Starts the module once the game's content is loaded. The module's own downloads are not waited for.
    engine::Routine Init();
    // Calls the listener when the module has been started, which may be at once.
    void OnApiInit(engine::Owner owner, std::function<void()> listener);
    void RemoveOnApiInit(const engine::Owner& owner) { _onApiInit.Unsubscribe(owner); }

    const GameEventRules* GetCurrentEventInfo() const;  // Null while no event runs.
    void OnDressUpTaskComplete();
    void CreateEventButton(engine::Ref<engine::Node> container);
    engine::AudioClip GetEventAudio(SfxType type) const;
    engine::AudioClip GetEventMarkerSound() const;
    void ChangeLanguageInGameEvent(const std::string& code);
    // Has the module mark the stages of its task that were paid, and settles them: for a start that came after a kill,
    // once both the save and the event are in, and once a save holds what was paid while it could not be written.
    void SettleRewardedStages();

    engine::Sprite GetSpriteForItem(const std::string& itemId) override;
    std::optional<GetSpineAnimationResponse> GetSpineAnimationForItem(const std::string& itemId) override;
    void DownloadJsonFromWeb(const std::string& url, TextCallback callback) override;
    void DownloadAssetBundle(const std::string& url, int version, BundleCallback callback) override;
    // Pays each payment id once, through the game's prize journal.
    void Rewarding(const RewardMap& rewards, const std::string& paymentId) override;
    void PlayAudio(const engine::AudioClip& clip) override;
    void PlayMusic(const engine::AudioClip& clip) override;
    void OnEventBegin(const std::string& eventId, const TaskData& task) override;
    void OnEventEnd(const std::string& eventId) override;
    void OnUpdateEventButtonState(bool hasNewCompletedState, bool hasUnViewed) override;
    void TrackEvent(const std::string& actionType, const std::string& actionId) override;

    engine::Event<const std::string&, const GameEventRules&> OnEventBeginEvent;
    engine::Event<const std::string&> OnEventEndEvent;
    engine::Event<bool, bool> OnUpdateEventButtonStateEvent;  // A reward waits; there is progress not yet seen.

private:
    void OnBind() override;
    void OnCreate() override;
    void OnEnable() override;

    static void GetPrise(const std::string& itemId, int amount);

    engine::Ref<GameEventController> gameEventModule;
    bool isInit = false;
    engine::Event<> _onApiInit;
    std::optional<std::string> _currentEventId;
    std::map<std::string, GameEventRules> currentEventsInfo;
};

}  // namespace events
