/*
 * Gathers links to scene objects in one struct, in groups that roughly follow the features. The
 * classes are only declared here, so including this header doesn't pull in their definitions. A
 * link either relies on its type alone or also carries a name string; the types that have several
 * links carry one in every case. The struct has no logic of its own, and how a link reaches its
 * object is left to engine::SceneLink.
 */
#pragma once

#include "engine/scene/SceneLink.h"

namespace engine {
// A declaration is enough for a template argument. engine::Node is used below without one, so it
// has to come in through SceneLink.h.
class Camera;
}  // namespace engine

namespace dressup {
// A link to another class of this namespace needs the class declared here first, or the struct
// below won't compile.
class CabinetManager;
class DollEditorManager;
class DollSlotsManager;
class EventRewardWindow;
class MoneyPanel;
class NewItemWindow;
class UpdateMaker;
}  // namespace dressup

namespace contests {
class ContestantDollWindow;
class ContestBanForTimeWindow;
class ContestInfoWindow;
class ContestManager;
class ContestRewardWindow;
class DailyChallengeRewardWindow;
class DailyChallengesManager;
class DailyChallengeWindow;
class SendDollToContestWindow;
}  // namespace contests

namespace progression {
class AllActiveAndFinishedDeliveriesWindow;
class DailyRewardWindow;
class DeliveryArrivedWindow;
class DiaryMainPriseForDollWindow;
class DiaryTasksManager;
class DiaryTasksWindow;
class NewPetCongratulationsWindow;
class PetTokensWindow;
}  // namespace progression

namespace events {
class GameEventApiBridge;
}  // namespace events

namespace ads {
class AdjustManager;
class AdMediatorAnimatedBackground;
class AppsFlyerController;
class FullscreenCreativeView;
class RewardVideoWindow;
}  // namespace ads

namespace core {

class AgeQuestionWindow;
class AnimationManager;
class AudioManager;
// The type of seven links below, which differ only in their name strings.
class BaseWindow;
class GameConfigurator;
class InfoWindowHandler;
class LocalizationManager;
class PackageBuilder;
class PrivacyPolicyWindow;
class SettingsWindow;
class ShareDataQuestionWindow;
class UpdateRequiredWindow;
class UpdateRequiredWindowOnStart;

// The managers, windows and cameras of the scene, which features reach through the game manager:
// `Game().moneyPanel->...`. Include the header of the one you use.
struct SceneLinks {
    // The members instantiate SceneLink for classes that may still be incomplete here, so
    // SceneLink can't hold a T by value or need its size in its class definition.
    template <class T>
    using Link = engine::SceneLink<T>;

    Link<PackageBuilder> builder;
    Link<GameConfigurator> configurator;
    Link<AudioManager> audioManager;
    Link<LocalizationManager> localizationManager;
    Link<AnimationManager> animationManager;
    Link<InfoWindowHandler> infoWindowHandler;
    Link<SettingsWindow> settingsWindow;
    Link<PrivacyPolicyWindow> privacyPolicyWindow;
    Link<AgeQuestionWindow> ageQuestionWindow;
    Link<ShareDataQuestionWindow> shareDataQuestionWindow;
    // BaseWindow says nothing about which window is meant, so the string has to. A new BaseWindow
    // link needs a string that no other one uses.
    Link<BaseWindow> shareDataDetailsWindow{"ShareDataDetailsWindow"};
    Link<UpdateRequiredWindow> updateRequiredWindow;
    Link<UpdateRequiredWindowOnStart> updateRequiredWindowOnStart;

    // These share the type engine::Node, so each has a name. The string is independent of the
    // member: canvasRectTransform carries "Canvas", and renaming a member doesn't change what its
    // link asks for.
    Link<engine::Node> canvasRectTransform{"Canvas"};
    Link<engine::Node> cabinetBG{"CabinetBG"};
    Link<engine::Node> cabinetInterface{"CabinetInterface"};
    Link<engine::Node> dollEditorInterface{"DollEditorInterface"};
    Link<engine::Node> whiteBG{"WhiteBG"};
    Link<engine::Camera> mainCamera{"MainCamera"};
    Link<engine::Camera> renderCamera{"RenderCamera"};
    Link<engine::Camera> miniatureRenderCamera{"MiniatureRenderCamera"};

    Link<dressup::CabinetManager> cabinetManager;
    Link<dressup::DollEditorManager> dollEditorManager;
    Link<dressup::DollSlotsManager> dollSlotsManager;
    Link<dressup::MoneyPanel> moneyPanel;
    Link<dressup::UpdateMaker> updateMaker;
    Link<dressup::NewItemWindow> newItemWindow;
    Link<dressup::EventRewardWindow> eventRewardWindow;
    // Through these two links a caller sees only what BaseWindow offers, and needs only its
    // header.
    Link<BaseWindow> notEnoughMoneyWindow{"NotEnoughMoneyWindow"};
    Link<BaseWindow> notEnoughDiamondsWindow{"NotEnoughDiamondsWindow"};

    Link<contests::ContestManager> contestManager;
    Link<contests::DailyChallengesManager> dailyChallengesManager;
    Link<contests::DailyChallengeWindow> dailyChallengeWindow;
    Link<contests::DailyChallengeRewardWindow> dailyChallengeRewardWindow;
    Link<contests::SendDollToContestWindow> sendDollToContestWindow;
    Link<contests::ContestantDollWindow> contestantDollWindow;
    Link<contests::ContestInfoWindow> contestInfoWindow;
    Link<contests::ContestRewardWindow> contestRewardWindow;
    // This window has a class of its own, while the one for a week below is reached as a
    // BaseWindow by name.
    Link<contests::ContestBanForTimeWindow> contestBannedForTimeWindow;
    Link<BaseWindow> contestBannedForAWeekWindow{"ContestBannedForAWeekWindow"};
    Link<BaseWindow> watchAdToVoteForDollWindow{"WatchAdToVoteForDollWindow"};

    Link<progression::DiaryTasksManager> diaryTasksManager;
    Link<progression::DiaryTasksWindow> dairyTasksWindow;
    Link<progression::DiaryMainPriseForDollWindow> diaryMainPriseForDollWindow;
    Link<progression::DeliveryArrivedWindow> deliveryArrivedWindow;
    Link<progression::AllActiveAndFinishedDeliveriesWindow> allActiveAndFinishedDevliveriesWindow;
    Link<BaseWindow> allDeliveriesBusyWindow{"AllDeliveriesBusyWindow"};
    Link<progression::PetTokensWindow> petTokensWindow;
    Link<progression::NewPetCongratulationsWindow> newPetCongratulationsWindow;
    Link<BaseWindow> farewellPetLetterWindow{"FarewellPetLetterWindow"};
    Link<progression::DailyRewardWindow> dailyRewardWindow;

    Link<events::GameEventApiBridge> gameEventApiBridge;

    Link<ads::AdjustManager> adjustManager;
    Link<ads::AppsFlyerController> appsFlyerController;
    Link<ads::AdMediatorAnimatedBackground> adMediatorAnimatedBackground;
    Link<ads::FullscreenCreativeView> fullscreenCreativeView;
    Link<ads::RewardVideoWindow> rewardVideoWindow;
};

}  // namespace core
