/*
 * Runs the event module in a small scene of its own, with a Host playing the part of the game. The
 * host answers downloads within the call itself, from documents and bundle bytes that a test may
 * replace before Start, and keeps logs of what it is told, asked to pay, play or track. The module
 * has therefore loaded, or failed, by the time Start returns. Tests then tap through its windows,
 * let time pass and compare the logs. Time texts, scroll positions and date states are checked as
 * plain functions without a scene.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/data/Clock.h"
#include "engine/data/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/module/GameEventController.h"
#include "events/module/GetSpineAnimationResponse.h"
#include "events/module/views/EventButtonView.h"
#include "events/module/views/ProgressWindowPresenter.h"
#include "support/EngineTest.h"
#include "support/ZipOf.h"

namespace {

using engine::TimeSpan;
using events::GameEventController;
using testing::ElementsAre;
using testing::IsEmpty;
using LoadingState = GameEventController::LoadingState;

// The event lasts one day, so shifting the clock by a day ends it. ConfigURL is the key under
// which the host keeps the task.
constexpr std::string_view RUNNING =
    R"({"Events": [{"StartData": "2027.03.01", "EndData": "2027.03.02", "ConfigURL": "task"}]})";
// English is given twice and the first entry counts. The stage for 1 is listed after the stage for
// 4, yet it is reached first and tracked as stage 0. It names coin twice, and 5 and 7 are paid as
// one sum of 12.
constexpr std::string_view TASK = R"({"Id": "party",
    "Translates": [
        {"Key": "event.title", "LangsData": [{"Lang": "English", "Translate": "Party"},
            {"Lang": "English", "Translate": "Ignored"}, {"Lang": "German", "Translate": "Fest"}]}],
    "Stages": [
        {"MaxValue": 4, "Rewards": [{"ItemId": "hat", "Quantity": 1, "Mode": "sprite_big"}]},
        {"MaxValue": 1, "Rewards": [{"ItemId": "coin", "Quantity": 5, "Mode": "sprite_small"},
            {"ItemId": "coin", "Quantity": 7, "Mode": "sprite_small"}]}]})";

// Answers at once from what the test gives it, and notes what it is told.
struct Host final : engine::Object, events::IExternalConnectorGameEventModule, events::IAnalyticsTracker {
    engine::Sprite GetSpriteForItem(const std::string& /*id*/) override { return {}; }
    std::optional<events::GetSpineAnimationResponse> GetSpineAnimationForItem(const std::string& /*id*/) override {
        return std::nullopt;
    }
    // An unknown url gives an empty text, since operator[] adds the entry it does not find.
    void DownloadJsonFromWeb(const std::string& url, TextCallback callback) override { callback(documents[url]); }
    void DownloadAssetBundle(const std::string& /*url*/, int /*version*/, BundleCallback callback) override {
        // Empty bytes stand for a failed download, which the module gets as a null bundle. The
        // pointer is kept so that a test can ask later whether the bundle was unloaded.
        bundle = bundleBytes.empty() ? nullptr : engine::Bundle::FromBytes(bundleBytes, "event");
        callback(bundle);
    }
    void Rewarding(const events::RewardMap& rewards, const std::string& /*paymentId*/) override {
        // Thrown before anything is noted, so a refused payment leaves the log of payments as it
        // was.
        if (cannotPay) throw std::runtime_error("no purse");
        for (const auto& [id, quantity] : rewards) paid.push_back(id + "=" + std::to_string(quantity));
    }
    void PlayAudio(const engine::AudioClip& clip) override { sounds.push_back(clip.Name()); }
    void PlayMusic(const engine::AudioClip& clip) override {
        // An empty clip asks for the game's own music back, which is in time only while the bundle
        // is still loaded. This branch reads the bundle, so one must have been delivered before.
        told.push_back(clip ? "event music" : (bundle->IsLoaded() ? "own music" : "own music, too late"));
    }
    void OnEventBegin(const std::string& id, const events::TaskData& /*task*/) override {
        told.push_back("begin " + id);
        // Reached from within Init, so module and buttonPlace have to be set before Init is
        // called.
        module->CreateEventButton(buttonPlace);
    }
    void OnEventEnd(const std::string& id) override { told.push_back("end " + id); }
    void OnUpdateEventButtonState(bool /*waiting*/, bool /*unseen*/) override {}
    void TrackEvent(const std::string& type, const std::string& /*id*/) override { tracked.push_back(type); }

    engine::Ref<GameEventController> module;
    engine::Ref<engine::Node> buttonPlace;
    std::map<std::string, std::string> documents{{"list", std::string(RUNNING)}, {"task", std::string(TASK)}};
    std::string bundleBytes = engine::Resources::Read("server/bundles/fairygarden");
    std::shared_ptr<engine::Bundle> bundle;
    bool cannotPay = false;
    std::vector<std::string> told, paid, sounds, tracked;
};

class GameEventControllerTest : public EngineTest {
protected:
    // May be called again in one test: the old scene is destroyed and a new one built, but the
    // host stays, so its logs run on from one start to the next.
    void Start() {
        if (scene) scene->Destroy();
        scene = Build(R"({"Canvas": {}, "children": [
            {"name": "place", "size": [112, 112]},
            {"name": "module", "anchor": "stretch", "GameEventController": {}}]})");
        module = host.module = scene->Require<GameEventController>("module");
        host.buttonPlace = scene->Require("place");
        module->Init(&host, &host, "list", events::SystemLanguage::English);
    }
    void TapAndWait(std::string_view path, double seconds = 0.5) {
        Tap(scene->Require(path));
        RunSeconds(seconds);
    }
    // Takes two taps, one to open the reward window and one to set off the gift's animation. A
    // short time leaves the gift still opening.
    void OpenFirstGift(double secondsOfOpening = 2) {
        TapAndWait("getRewardsButton");
        TapAndWait("rewardAnimClickButton", secondsOfOpening);
    }
    // Takes the parents into account, so something inside a closed window does not count as shown.
    bool IsShown(std::string_view path) const { return scene->Require(path)->ActiveInHierarchy(); }
    std::string TextOf(std::string_view path) const { return scene->Require<engine::Text>(path)->GetText(); }

    Host host;
    engine::Ref<engine::Node> scene;
    engine::Ref<GameEventController> module;
};

TEST(EventTimeTest, TheTimeLeftShowsItsLargestUnits) {
    // From a day up, days and hours are shown; from an hour up, hours alone, so 90 minutes give
    // 1h; below that, minutes and seconds. The rest is cut off, not rounded: 53 hours and 10
    // minutes give 2d 5h.
    for (const auto& [minutes, text] : std::map<double, std::string>{
             {3 * 24 * 60, "3d 0h"}, {53 * 60 + 10, "2d 5h"}, {90, "1h"}, {60, "1h"}, {59.5, "59m 30s"}}) {
        EXPECT_EQ(events::TimeLeftText(TimeSpan::FromMinutes(minutes)), text);
    }
}

TEST(EventScrollTest, TheActiveRowIsCentredUnlessTheRowsFitTheirView) {
    struct Case {
        // rowCentre is measured from the top of the content downwards and so is negative. The
        // position is 1 at the top and 0 at the bottom, and is empty when there is nothing to
        // scroll.
        float content, view, rowCentre;
        std::optional<float> position;
    };
    // Content of 1000 in a view of 500 leaves 500 to scroll. The row at -500 needs an offset of
    // 500 - 250 = 250, hence 0.5. The rows at -50 and -950 would need -200 and 700, which are
    // clamped to the two ends.
    for (const auto& [content, view, rowCentre, position] :
         {Case{500, 500, -250, std::nullopt}, Case{400, 500, -100, std::nullopt}, Case{1000, 500, -50, 1.0F},
          Case{1000, 500, -500, 0.5F}, Case{1000, 500, -950, 0.0F}}) {
        EXPECT_EQ(events::CentredScrollPosition(content, view, rowCentre), position) << content << " " << rowCentre;
    }
}

TEST(EventTimeTest, DatesAreComparedStrictlyAndUnreadableOnesAreLongAgo) {
    using enum GameEventController::EventTimeState;
    // The day asked about equals the start in the third row and the end in the fourth, and neither
    // counts as running. An unreadable date lies far in the past: as a start it has gone by, as an
    // end it is over.
    for (const auto& [start, end, state] : {std::tuple{"2027.02.01", "2027.04.01", NowEvent},
                                            {"2027.03.02", "2027.04.01", FutureEvent},
                                            {"2027.03.01", "2027.04.01", NoEvent},
                                            {"2027.02.01", "2027.03.01", NoEvent},
                                            {"soon", "2027.04.01", NowEvent},
                                            {"2027.02.01", "never", NoEvent}}) {
        events::ConfigEventData event;
        event.StartData = start;
        event.EndData = end;
        EXPECT_EQ(GameEventController::GetTimeStateEventConfig(event, {2027, 3, 1}), state) << start << " " << end;
    }
}

TEST_F(GameEventControllerTest, AFailedLoadEndsInItsErrorAndLeavesNothingBehind) {
    std::map<std::string, std::string> files;
    const auto whole = engine::Bundle::FromBytes(host.bundleBytes, "whole");
    for (const std::string& file : whole->AllFiles()) files[file] = whole->Read(file);
    // Copied before RewardView is erased from files, so that each of the two bundles has just one
    // defect.
    auto withBareButton = files;
    withBareButton["layouts/EventButton.json"] = "{}";
    files.erase("layouts/RewardView.json");

    const std::string list(RUNNING);
    const std::string task(TASK);
    const std::vector<std::tuple<std::string, std::string, std::string, LoadingState>> cases{
        {"", task, "", LoadingState::HasErrorOnConfigs},
        {"<html>", task, "", LoadingState::HasErrorOnConfigs},
        {R"({"Events": [{"StartData": "2020.01.01", "EndData": "2020.02.01"}]})", task, "", LoadingState::NoEvent},
        {list, "[", "", LoadingState::HasErrorOnConfigs},
        {list, task, "", LoadingState::HasErrorOnBundle},
        {list, task, ZipOf(files), LoadingState::HasErrorOnBundle},
        {list, task, ZipOf(withBareButton), LoadingState::HasErrorOnBundle},
    };
    for (const char* error : {"The events list", "The event's task", "no RewardView", "no EventButtonView"}) {
        ExpectError(error);
    }
    for (const auto& [listText, taskText, bundle, state] : cases) {
        host.documents = {{"list", listText}, {"task", taskText}};
        host.bundleBytes = bundle;
        Start();
        RunSeconds(2);
        EXPECT_EQ(module->GetLoadingState(), state) << listText << taskText;
        // Windows built before the faulty layout was met must be gone again as well.
        EXPECT_EQ(module->GetNode().ChildCount(), 0);
    }
    // The same host serves all the cases, so this one check shows that none of them began an event
    // or touched the music.
    EXPECT_THAT(host.told, IsEmpty());
}

TEST_F(GameEventControllerTest, AStageIsPaidOnceInSumsAndOnlyMarkedWhenPaid) {
    Start();
    module->ApplyTaskStageComplete("party");
    TapAndWait("button");

    // After 0.2 seconds the gift is still opening. Leaving now must also call off the burst, which
    // would otherwise sound during the two seconds that follow.
    OpenFirstGift(0.2);
    TapAndWait("RewardView/backButton", 2);
    EXPECT_FALSE(IsShown("RewardView"));
    EXPECT_THAT(host.sounds, testing::Not(testing::Contains("giftBursts")));

    ExpectError("OnWindowEventGetRewardActionHandler: no purse");
    host.cannotPay = true;
    // The host refuses this payment, so the stage has to stay open and the gift can be opened once
    // more below.
    OpenFirstGift();
    TapAndWait("getRewardButton");
    EXPECT_THAT(host.sounds, testing::Contains("giftBursts"));
    EXPECT_TRUE(IsShown("completedMarker"));

    host.cannotPay = false;
    OpenFirstGift();
    TapAndWait("RewardView/backButton");
    // Raised directly, because the window has just been left and a tap might not reach the button.
    // Leaving and claiming together must still pay only once.
    scene->Require<engine::Button>("getRewardButton")->onClick.Raise();
    EXPECT_THAT(host.paid, ElementsAre("coin=12"));
    // The refused attempt must not be tracked as done, so the stage appears here a single time.
    EXPECT_THAT(host.tracked, ElementsAre("LoginInEventTime", "OpenEventRules", "DoneEventStage_0"));
}

TEST_F(GameEventControllerTest, NothingBeneathAWindowTakesATap) {
    Start();
    module->ApplyTaskStageComplete("party");
    host.buttonPlace->SetAnchoredPosition({0, 600});
    // The second tap falls on the event button while the window lies over it, and must add nothing
    // to the log.
    for (int tap = 0; tap < 2; ++tap) TapAndWait("button");
    EXPECT_THAT(host.told, ElementsAre("begin party", "event music"));

    for (const auto& [opener, window] : {std::pair{"helpButton", "HelpView"}, {"getRewardsButton", "RewardView"}}) {
        TapAndWait(opener);
        // Aims at a button of the window underneath. The upper window must take the tap and stay
        // open.
        TapAndWait("ProgressView/backButton");
        EXPECT_TRUE(IsShown(window)) << window;
        // Closes the upper window, so that the next opener can be reached.
        PressBack();
    }
}

TEST_F(GameEventControllerTest, BarsFillOnceFromWhatWasSeenAndShortListsStayAtTheTop) {
    Start();
    // With two completions the stage for 1 is full and the stage for 4 stands at 2.
    for (int look = 0; look < 2; ++look) module->ApplyTaskStageComplete("party");
    TapAndWait("button", 0.2);
    const auto list = scene->Require<engine::ScrollView>("scrollProgress");
    const auto bar = list->Content()->Child(1)->Require<engine::Slider>("progressBar");
    // Catches the bar on its way from 0 to 2, shortly after the window opened.
    EXPECT_THAT(bar->Value(), testing::AllOf(testing::Gt(0), testing::Lt(2)));

    PressBack();
    TapAndWait("button", 0);
    // The rise to 2 has been seen once, so on reopening the bar stands there without any time
    // having passed.
    EXPECT_EQ(bar->Value(), 2);
    // The count of 2 is capped at the maximum of this stage.
    EXPECT_EQ(TextOf("progressBarValueLabel"), "1/1");
    EXPECT_EQ(list->Content()->AnchoredPosition().y, 0);
}

TEST_F(GameEventControllerTest, AnEventThatEndsUnderItsWindowGivesTheMusicBackFirst) {
    Start();
    TapAndWait("button");
    TapAndWait("helpButton");
    // Loads only while the event's bundle is there, which gives the same check after the end its
    // meaning.
    EXPECT_TRUE(engine::Sprite::Load("garden:gift"));

    engine::Clock::Shift(TimeSpan::FromDays(1));
    // A little over a second lets the module notice that the event's time is up, with the help
    // window still open.
    RunSeconds(1.1);
    PressBack();
    // The plain entry, own music, proves that the bundle was still loaded when the game's music
    // came back, and the end is reported only after that.
    EXPECT_THAT(host.told, ElementsAre("begin party", "event music", "own music", "end party"));
    EXPECT_EQ(module->GetNode().ChildCount() + host.buttonPlace->ChildCount(), 0);
    EXPECT_FALSE(host.bundle->IsLoaded());
    EXPECT_FALSE(engine::Sprite::Load("garden:gift"));
    EXPECT_FALSE(module->GetEventAudio(events::SfxType::Click));
}

TEST_F(GameEventControllerTest, TextsFallBackToEnglishAndThenToRedKeys) {
    using enum events::SystemLanguage;
    Start();
    // Korean and Russian have no title of their own and take the English one. The help title has
    // no entry in any language, so its key is shown in red.
    for (const auto& [language, title] : {std::pair{German, "Fest"}, {Korean, "Party"}, {Russian, "Party"}}) {
        module->SetLocale(language);
        EXPECT_EQ(TextOf("ProgressView/titleLabel"), title);
        EXPECT_EQ(TextOf("HelpView/titleLabel"), "<color=red>event.help.title</color>");
    }
    // Without a Translates list not even English has a title, so the last fallback, the red key,
    // applies here too.
    host.documents["task"] = R"({"Id": "untranslated"})";
    Start();
    EXPECT_EQ(TextOf("ProgressView/titleLabel"), "<color=red>event.title</color>");
}

}  // namespace
