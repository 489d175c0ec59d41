#pragma once

#include <optional>
#include <string>

#include "engine/async/Routine.h"

namespace core {

class GManager;

// What start-up asks the player about age, tracking and privacy. Each question is asked once for good, and each
// attribution service starts only with the answers that allow it.
class ConsentQuestions final : public engine::Object {
public:
    explicit ConsentQuestions(GManager& game) : game(game) {}

    // The consent platform answers while the rest of start-up goes on.
    void RequestInformation();
    engine::Routine WaitForInformation();

    // Hides the loading screen when it has something to ask.
    engine::Routine AskAboutTracking();
    // Says whether the player is 16 or older. A child is asked nothing else.
    engine::Task<bool> AskAboutAgeAndPrivacy();

private:
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    engine::Routine ShowAndAwaitForAgeQuestionWindow();
    engine::Routine AskAboutSharingData();
    engine::Routine ShowConsentForm();
    engine::Routine ShowPrivacyPolicy();

    GManager& game;
    bool _isConsentInformationUpdated = false;
    bool formDismissed = false;
};

}  // namespace core
