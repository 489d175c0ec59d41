/*
 * Drives the settings window and the windows around it by scripted taps, once for a child's answer
 * about age and once for a grown-up's. The consent platform and the stored age are in place before
 * the game starts, so start-up already sees them. The last test leaves the helper out and plays
 * start-up itself, because the window that it closes belongs to that stage.
 */
#include "core/configuration/PackageBuilder.h"
#include "core/settings/ShareDataQuestionWindow.h"
#include "platform/IConsentPlatform.h"
#include "platform/Services.h"
#include "support/game/StartedGameTest.h"

namespace core {
namespace {

using engine::Preferences;

// A country where consent is needed, and has been given.
struct ObtainedConsent final : platform::IConsentPlatform {
    // Runs the callback within the call, so a caller that waits for consent goes on at once.
    void UpdateInformation(engine::Owner /*owner*/, Callback onUpdated) override { onUpdated({}); }
    platform::ConsentStatus Status() override { return platform::ConsentStatus::Obtained; }
    void ShowFormIfRequired(engine::Owner /*owner*/, Callback onDismissed) override { onDismissed({}); }
    // Counts the request and leaves the callback unrun; the count is what the test reads.
    void ShowPrivacyOptionsForm(engine::Owner /*owner*/, Callback /*onDismissed*/) override { ++optionsShown; }

    int optionsShown = 0;
};

class SettingsWindowTest : public StartedGameTest {
protected:
    // An answer of 1 is a grown-up and -1 a child. The preference is set before Start, and the two
    // fields are set on the game that has started.
    void StartAged(int answer) {
        platform::Services::Set<platform::IConsentPlatform>(consent);
        Preferences::SetInt("yes_age", answer);
        Start();
        Game().builder->settings->adjustEnabled = true;
        Game().yesAge = answer == 1;
    }

    std::shared_ptr<ObtainedConsent> consent = std::make_shared<ObtainedConsent>();
};

TEST_F(SettingsWindowTest, AChildIsOfferedNeitherDataSharingNorPrivacyOptions) {
    StartAged(-1);
    Play("tap settingsButton\nexpect soundButton\nexpect-gone shareDataRow\nexpect-gone privacySettingsButton");
}

TEST_F(SettingsWindowTest, AGrownUpCanTakeBackTheAnswerOnDataSharing) {
    StartAged(1);
    Game().shareDataQuestionWindow->Show();
    // Turning sharing off must store -1, the explicit no, and not merely remove the earlier yes.
    Play(R"(tap ShareDataQuestionWindow/detailsButton
            tap ShareDataDetailsWindow/okButton
            tap ShareDataQuestionWindow/yesButton
            tap settingsButton
            expect shareDataText "Share data: On"
            tap shareDataButton
            expect shareDataText "Share data: Off"
            expect-json preferences.json /yes_share_data -1
            tap privacySettingsButton)");
    EXPECT_FALSE(Game().yesShareData);
    EXPECT_EQ(consent->optionsShown, 1);
    EXPECT_GT(Find("SettingsWindow/legalLinks")->WorldRect().y, Find("SettingsWindow/frame")->WorldRect().y);
}

// The tap at 10,940 misses okButton, yet acceptance must be stored as 1.
TEST_F(SettingsWindowTest, ClosingThePolicyByItsBackgroundAcceptsIt) {
    Preferences::SetInt("yes_age", 1);
    Play(R"(until-reachable PrivacyPolicyWindow/okButton
            tap 10,940
            expect-gone PrivacyPolicyWindow
            expect-json preferences.json /privacy_policy_accept 1)");
}

}  // namespace
}  // namespace core
