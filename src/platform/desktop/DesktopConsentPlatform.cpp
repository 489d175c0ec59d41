/*
 * Works out from the required flag and the answer file whether the player must be asked, then
 * shows a form and stores the choice. UpdateInformation has to run first, because
 * ShowFormIfRequired shows nothing while the status is Unknown. Results are posted to the main
 * thread through Succeed, which reports no error.
 */
#include "platform/desktop/DesktopConsentPlatform.h"

#include <algorithm>

#include "engine/async/MainThread.h"
#include "engine/data/Files.h"
#include "engine/data/Lists.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "platform/DeviceLog.h"

namespace platform {
namespace {

constexpr std::string_view COUNTRIES_THAT_ASK[] = {"AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                                   "FR", "GB", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                                                   "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};

void Succeed(engine::Owner owner, IConsentPlatform::Callback callback) {
    engine::MainThread::Post(std::move(owner), [callback] { callback(std::nullopt); });
}

}  // namespace

bool DesktopConsentPlatform::IsRequiredIn(std::string_view locale) {
    const std::size_t separator = locale.find('_');
    // In "de_AT.UTF-8" the separator is at 2, so the two characters from 3 give "AT", which is
    // listed. A name without an underscore, such as "C", is never required.
    return separator != std::string_view::npos && engine::Holds(COUNTRIES_THAT_ASK, locale.substr(separator + 1, 2));
}

void DesktopConsentPlatform::UpdateInformation(engine::Owner owner, Callback onUpdated) {
    if (!required) {
        status = ConsentStatus::NotRequired;
    } else {
        // Only the file's existence counts, so a stored "no" is Obtained as much as a "yes", and
        // the player is not asked again.
        status = engine::Files::Exists(answerPath) ? ConsentStatus::Obtained : ConsentStatus::Required;
    }
    Succeed(std::move(owner), std::move(onUpdated));
}

void DesktopConsentPlatform::ShowFormIfRequired(engine::Owner owner, Callback onDismissed) {
    if (status == ConsentStatus::Required) {
        ShowPrivacyOptionsForm(std::move(owner), std::move(onDismissed));
    } else {
        Succeed(std::move(owner), std::move(onDismissed));
    }
}

void DesktopConsentPlatform::ShowPrivacyOptionsForm(engine::Owner owner, Callback onDismissed) {
    const auto form = engine::Template::Load("ads/ConsentForm").Instantiate();
    for (const bool agreed : {true, false}) {
        const auto button = form->Require<engine::Button>(agreed ? "yesButton" : "noButton");
        // Subscribed for this object and not for the owner: the choice is stored in any case, and
        // only the callback depends on the owner.
        button->onClick.Subscribe(this, [this, form, agreed, owner, onDismissed] {
            Store(agreed);
            Succeed(owner, onDismissed);
            // The form goes last, as this handler belongs to one of its buttons.
            form->Destroy();
        });
    }
}

void DesktopConsentPlatform::Store(bool agreed) {
    DeviceLog::Write("consent.answer", engine::Json().Set("agreed", agreed));
    engine::Files::Replace(answerPath, agreed ? "yes" : "no");
    status = ConsentStatus::Obtained;
}

}  // namespace platform
