/*
 * Checks when the two attribution services start, depending on the system's tracking answer and
 * the player's answers on age, data sharing and consent. Each test puts fake platform services and
 * stored preferences in place first, then starts the game and counts the calls in the device log,
 * or those a recording service took. Scripts passed to Play answer the questions as a player
 * would.
 */
#include "core/configuration/ApplicationSettingsObject.h"
#include "engine/data/Strings.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopConsentPlatform.h"
#include "support/Present.h"
#include "support/game/StartedGameTest.h"

namespace ads {
namespace {

using engine::Preferences;
using platform::TrackingStatus;

class AttributionTest : public StartedGameTest {
protected:
    // Runs before the test body, so the policy is already accepted when a test starts the game.
    AttributionTest() { Preferences::SetInt("privacy_policy_accept", 1); }

    static void SystemAnswers(std::optional<TrackingStatus> status) {
        platform::Services::Set<platform::IFirstAttribution>(
            std::make_shared<platform::DesktopFirstAttribution>(status));
    }

    // Counts by splitting: a log that holds the call twice falls into three pieces, which gives 2.
    std::size_t Calls(const std::string& call) const {
        return engine::Split(ContentsOf(home / "device.log"), call).size() - 1;
    }
};

// One row of the table below. In age and shareData 1 is a yes and -1 a no; 0, used in a later
// test, leaves the question open.
struct Answers {
    std::optional<TrackingStatus> tracking;
    int age;
    int shareData;
    bool firstStarts;
    bool secondStarts;
};

class AttributionAnswers : public AttributionTest, public testing::WithParamInterface<Answers> {};

TEST_P(AttributionAnswers, DecideWhichServicesStart) {
    SystemAnswers(GetParam().tracking);
    Preferences::SetInt("yes_age", GetParam().age);
    Preferences::SetInt("yes_share_data", GetParam().shareData);
    Launch();
    // Counting earlier could miss a start that is still to come and pass the rows that expect
    // none.
    ASSERT_TRUE(RunUntil([] { return core::Game().IsStarted(); }));
    // The bool is compared with a count, so true demands exactly one start and false demands none.
    EXPECT_EQ(Calls("attribution1.start"), GetParam().firstStarts);
    EXPECT_EQ(Calls("attribution2.start"), GetParam().secondStarts);
}

// A no to the age question stops both services, even with tracking authorized and sharing allowed.
// With no tracking status, or the unknown value 9, only the first service stays off.
INSTANTIATE_TEST_SUITE_P(Players, AttributionAnswers,
                         testing::Values(Answers{TrackingStatus::Authorized, -1, 1, false, false},
                                         Answers{TrackingStatus::Authorized, 1, 1, true, true},
                                         Answers{std::nullopt, 1, 1, false, true},
                                         Answers{static_cast<TrackingStatus>(9), 1, 1, false, true}));

// The recording service answers the tracking request at once, inside the call, and notes the token
// of each start. The matcher then demands a single start with that token, while the game's own
// settings hold an empty one.
TEST_F(AttributionTest, TheFirstServiceStartsWithTheBuildsTokenAndTheGameHasNoneOfItsOwn) {
    struct Service final : platform::IFirstAttribution {
        bool HasTrackingQuestion() override { return true; }
        void RequestTrackingAuthorization(std::function<void(TrackingStatus)> onAnswer) override {
            onAnswer(TrackingStatus::Authorized);
        }
        void Start(const platform::AttributionConfig& config) override { tokens.push_back(config.appToken); }
        void SetEnabled(bool /*enabled*/) override {}
        void TrackEvent(const std::string& /*token*/) override {}
        std::string Version() override { return "test"; }
        std::string AmazonAdId() override { return {}; }

        std::vector<std::string> tokens;
    };
    const auto service = std::make_shared<Service>();
    platform::Services::Set<platform::IFirstAttribution>(service);
    Preferences::SetInt("yes_age", 1);
    Preferences::SetInt("yes_share_data", 1);
    Start();
    EXPECT_THAT(service->tokens, testing::ElementsAre("sampletoken0"));
    EXPECT_EQ(core::ApplicationSettingsObject().adjustAppToken, "");
}

// With age at 0 the age question comes up, and the sharing question must wait until it is
// answered. Looking at the details leads back to the sharing question, which still needs its own
// answer. Both services start once the cabinet is reached.
TEST_F(AttributionTest, WhereTheSystemAsksAboutTrackingThePlayerAnswersAgeAndSharingBeforeTheCabinet) {
    SystemAnswers(TrackingStatus::Authorized);
    Preferences::SetInt("yes_age", 0);
    Play(R"(until-reachable AgeQuestionWindow/yesButton
            expect-gone ShareDataQuestionWindow
            tap AgeQuestionWindow/yesButton
            until-reachable ShareDataQuestionWindow/yesButton
            expect WhiteBG
            tap ShareDataQuestionWindow/detailsButton
            tap ShareDataDetailsWindow/okButton
            tap ShareDataQuestionWindow/yesButton)");
    ASSERT_TRUE(RunUntil([] { return core::Game().IsStarted(); }));
    Play(
        "expect-gone AgeQuestionWindow\nexpect-gone ShareDataQuestionWindow\nexpect-gone WhiteBG\nexpect "
        "CabinetInterface");
    EXPECT_EQ(Preferences::GetInt("yes_share_data"), 1);
    EXPECT_EQ(Calls("attribution1.start"), 1);
    EXPECT_EQ(Calls("attribution2.start"), 1);
}

// Sharing begins as refused, so the first tap allows it and the second refuses it again. Only the
// first tap may start the service.
TEST_F(AttributionTest, TheSettingsSwitchStartsTheFirstServiceOnceAndThenSwitchesIt) {
    SystemAnswers(TrackingStatus::Authorized);
    Preferences::SetInt("yes_age", 1);
    Preferences::SetInt("yes_share_data", -1);
    Start();
    EXPECT_EQ(Calls("attribution1.start"), 0);
    Play("tap settingsButton\nwait 0.5\ntap shareDataButton\ntap shareDataButton");
    EXPECT_EQ(Calls("attribution1.start"), 1);
    // The searched text joins the end of the call's name to its argument, so switching on and
    // switching off are counted apart.
    EXPECT_EQ(Calls(R"(setEnabled","enabled":true)"), 1);
    EXPECT_EQ(Calls(R"(setEnabled","enabled":false)"), 1);
}

TEST_F(AttributionTest, WhereConsentIsRequiredTheFormComesFirstAndCanBeAnsweredAgain) {
    EXPECT_FALSE(platform::DesktopConsentPlatform::IsRequiredIn("es_MX.UTF-8"));
    // The consent service gets its answer from the locale: es_ES requires the form, es_MX does
    // not.
    platform::Services::Set<platform::IConsentPlatform>(std::make_shared<platform::DesktopConsentPlatform>(
        home / "consent", platform::DesktopConsentPlatform::IsRequiredIn("es_ES.UTF-8")));
    Preferences::SetInt("yes_age", 1);
    Play("until-reachable ConsentForm/yesButton");
    // Checked while the form is still open: the second service must wait for the answer.
    EXPECT_EQ(Calls("attribution2.start"), 0);
    // The yes lets the second service start. The same form, reached again through the settings,
    // then stores a no in the consent file.
    Play(R"(tap ConsentForm/yesButton
            wait 0.2
            expect-file device.log attribution2.start
            tap settingsButton
            wait 0.5
            tap privacySettingsButton
            tap ConsentForm/noButton
            expect-file consent no)");
}

}  // namespace
}  // namespace ads
