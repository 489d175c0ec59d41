/*
 * Takes start-up through the age, data-sharing and privacy questions by showing a window, waiting
 * until it hides and then reading the stored answer. The preferences carry each answer from the
 * window to this code and on to later starts. AskAboutTracking and AskAboutAgeAndPrivacy share the
 * age question, so the one that runs second skips it if an answer was stored. RequestInformation
 * has to be called for WaitForInformation to end.
 */
#include "core/startup/ConsentQuestions.h"

#include "ads/attribution/AdjustManager.h"
#include "ads/attribution/AppsFlyerController.h"
#include "core/configuration/ApplicationSettingsObject.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/settings/AgeQuestionWindow.h"
#include "core/settings/PrivacyChoices.h"
#include "core/settings/PrivacyPolicyWindow.h"
#include "core/settings/ShareDataQuestionWindow.h"
#include "core/startup/LoadingScreen.h"
#include "core/version/UpdateRequiredWindowOnStart.h"
#include "engine/data/Preferences.h"
#include "platform/IConsentPlatform.h"
#include "platform/Services.h"

namespace core {
namespace {

using engine::Preferences;
using platform::ConsentStatus;

// A value of 0 means not asked yet, so a refusal has to be stored as some other number or its
// question would come back at each start.
bool IsAnswered(std::string_view key) {
    return Preferences::GetInt(key) != 0;
}

bool IsYes(std::string_view key) {
    return Preferences::GetInt(key) == PrivacyChoices::YES;
}

platform::IConsentPlatform& ConsentPlatform() {
    return platform::Services::Get<platform::IConsentPlatform>();
}

// An offered update stays over the rest of start-up, so a question waits until the player has closed it rather than
// open half hidden behind it.
engine::Routine ShowAndWait(engine::Ref<BaseWindow> window) {
    co_await Game().updateRequiredWindowOnStart->WaitForHide();
    window->Show();
    co_await window->WaitForHide();
}

}  // namespace

void ConsentQuestions::RequestInformation() {
    ConsentPlatform().UpdateInformation(this, [this](const auto& error) { OnConsentInfoUpdated(error); });
}

void ConsentQuestions::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    DebugLog::Log("OnConsentInfoUpdated");
    // Set even when the update failed, since WaitForInformation would otherwise hold up start-up
    // for good.
    _isConsentInformationUpdated = true;
    if (error) {
        DebugLog::LogError(*error);
    }
}

engine::Routine ConsentQuestions::WaitForInformation() {
    co_await engine::Until([this] { return _isConsentInformationUpdated; });
}

engine::Routine ConsentQuestions::AskAboutTracking() {
    // Either early return leaves the loading screen up and both yesAge and yesShareData untouched.
    if (!BuildSettings().adjustEnabled) {
        co_return;
    }
    co_await game.adjustManager->PreInit();
    if (!game.adjustManager->TrackingApprovedBySystem()) {
        co_return;
    }
    game.loadingSprite2->SetActive(false);
    game.whiteBG->SetActive(true);  // The cabinet is not filled yet.
    DebugLog::Log("AdjustVersion: " + game.adjustManager->GetAdjustVersion());
    co_await ShowAndAwaitForAgeQuestionWindow();
    game.yesAge = IsYes(PrivacyChoices::AGE_KEY);
    // A player under 16 is not asked about sharing data, and the stored sharing answer is not read
    // either.
    if (game.yesAge) {
        co_await AskAboutSharingData();
    }
    if (game.yesShareData) {
        game.adjustManager->Init();
    }
    game.whiteBG->SetActive(false);
}

engine::Routine ConsentQuestions::ShowAndAwaitForAgeQuestionWindow() {
    if (!IsAnswered(PrivacyChoices::AGE_KEY)) {
        co_await ShowAndWait(game.ageQuestionWindow.Get());
        DebugLog::Log("[after] ageQuestionWindow");
    }
}

engine::Routine ConsentQuestions::AskAboutSharingData() {
    if (!IsAnswered(PrivacyChoices::SHARE_DATA_KEY)) {
        co_await ShowAndWait(game.shareDataQuestionWindow.Get());
        DebugLog::Log("[after] shareDataQuestionWindow");
    }
    // Read whether or not the window was shown, so that an answer from an earlier start counts as
    // well.
    game.yesShareData = IsYes(PrivacyChoices::SHARE_DATA_KEY);
}

engine::Task<bool> ConsentQuestions::AskAboutAgeAndPrivacy() {
    co_await ShowAndAwaitForAgeQuestionWindow();
    if (!IsYes(PrivacyChoices::AGE_KEY)) {
        co_return false;
    }
    // Nothing here waits for the consent update, so a caller that needs a fresh status awaits
    // WaitForInformation first.
    const ConsentStatus status = ConsentPlatform().Status();
    // Obtained takes the same path as Required, because the platform itself decides whether the
    // form has to appear again. Any other status leads to the game's own policy window.
    if (status == ConsentStatus::Required || status == ConsentStatus::Obtained) {
        co_await ShowConsentForm();
    } else {
        co_await ShowPrivacyPolicy();
    }
    // Reached only with a stored yes to the age question, and only after the form or the policy
    // step has ended.
    game.appsFlyerController->Init();
    co_return true;
}

engine::Routine ConsentQuestions::ShowConsentForm() {
    DebugLog::Log("Show gdpr privacy policy if required");
    ConsentPlatform().ShowFormIfRequired(this, [this](const auto& error) {
        // Set before the error is looked at, so a form that fails to show ends the wait below just
        // as a dismissed one does.
        formDismissed = true;
        if (error) {
            DebugLog::LogError(*error);
        }
    });
    co_await engine::Until([this] { return formDismissed; });
}

engine::Routine ConsentQuestions::ShowPrivacyPolicy() {
    DebugLog::Log("Show standard privacy policy if required");
    if (!IsAnswered(PrivacyChoices::POLICY_KEY)) {
        co_await ShowAndWait(game.privacyPolicyWindow.Get());
    }
}

}  // namespace core
