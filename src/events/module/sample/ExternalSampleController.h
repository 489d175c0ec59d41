#pragma once

#include <string_view>

#include "engine/render/SkeletonData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "events/module/IExternalConnectorGameEventModule.h"
#include "events/module/config/ConfigEvents.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace events {

class ExternalSampleGridElement;
class GameEventController;

// Shows how to embed the event module without the game. It serves short events from shipped files, and counts taps on
// the marked cells of a grid as progress.
//
// Layout: "goldSprite", "diamondSprite", "bigSprite", "prizeSeleton", and the files "eventConfigJson" and
// "eventConfigJson2". Each button below "languages" is captioned with the name of its language.
class ExternalSampleController final : public engine::Component, public IExternalConnectorGameEventModule {
public:
    static constexpr std::string_view MAJOR_EVENT_CONFIG_URL = "https://events.example/events-config.json";
    static constexpr std::string_view HALLOWEEN_EVENT_CONFIG_URL = "https://events.example/test-event-name.json";
    static constexpr std::string_view HALLOWEEN2_EVENT_CONFIG_URL = "https://events.example/test-event-name2.json";

    bool HasEvent() const { return !beganEventId.empty(); }
    void ChangeLanguage(const engine::Button& button);

    engine::Sprite GetSpriteForItem(const std::string& itemId) override;
    std::optional<GetSpineAnimationResponse> GetSpineAnimationForItem(const std::string& itemId) override;
    void DownloadJsonFromWeb(const std::string& url, TextCallback callback) override;
    void DownloadAssetBundle(const std::string& url, int version, BundleCallback callback) override;
    void Rewarding(const RewardMap& rewards, const std::string& paymentId) override;
    void PlayAudio(const engine::AudioClip& clip) override;
    void PlayMusic(const engine::AudioClip& clip) override;
    void OnEventBegin(const std::string& eventId, const TaskData& task) override;
    void OnEventEnd(const std::string& eventId) override;
    void OnUpdateEventButtonState(bool /*hasNewCompletedState*/, bool /*hasUnViewed*/) override {}

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnStart() override;

    void BuildGrid();
    bool Matches(int cell) const;
    void OnCellClick(ExternalSampleGridElement& cell);
    void ReadClickRules(const TaskData& task);
    std::string DocumentAt(const std::string& url);
    void RecreateMasterConfig();

    engine::Ref<engine::Node> gridContainer;
    engine::Ref<engine::Node> startButtonContainer;
    engine::Ref<GameEventController> gameEventComtroller;
    engine::Sprite goldSprite;
    engine::Sprite diamondSprite;
    engine::SkeletonData prizeSeleton;
    engine::Sprite bigSprite;
    std::string eventConfigJson;
    std::string eventConfigJson2;
    engine::Ref<engine::AudioSource> audioSourceMusic;
    engine::Ref<engine::AudioSource> audioSourceEffect;

    std::string beganEventId;
    int paramClickStep = -1;
    int paramClickShift = -1;
    int objEventConfigLeftUse = 0;
    ConfigEvents objEventConfig;
};

}  // namespace events
