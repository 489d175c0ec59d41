#pragma once

#include "platform/IConsentPlatform.h"

namespace platform {

// Asks for consent with a form of its own, once, where the law requires it. The answer goes no further than its file.
class DesktopConsentPlatform final : public IConsentPlatform, public engine::Object {
public:
    DesktopConsentPlatform(std::string answerPath, bool required)
        : answerPath(std::move(answerPath)), required(required) {}

    // For a locale's name such as "de_AT.UTF-8".
    static bool IsRequiredIn(std::string_view locale);

    void UpdateInformation(engine::Owner owner, Callback onUpdated) override;
    ConsentStatus Status() override { return status; }
    void ShowFormIfRequired(engine::Owner owner, Callback onDismissed) override;
    void ShowPrivacyOptionsForm(engine::Owner owner, Callback onDismissed) override;

private:
    void Store(bool agreed);

    std::string answerPath;
    bool required;
    ConsentStatus status = ConsentStatus::Unknown;
};

}  // namespace platform
