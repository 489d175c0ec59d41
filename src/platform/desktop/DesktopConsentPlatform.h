#pragma once

#include "platform/IConsentPlatform.h"

namespace platform {

// The desktop passes nothing to an advert network, so it has no consent to ask for.
class DesktopConsentPlatform final : public IConsentPlatform {
public:
    void UpdateInformation(engine::Owner owner, Callback onUpdated) override;
    ConsentStatus Status() override { return status; }
    void ShowFormIfRequired(engine::Owner owner, Callback onDismissed) override;
    void ShowPrivacyOptionsForm(engine::Owner owner, Callback onDismissed) override;

private:
    ConsentStatus status = ConsentStatus::Unknown;
};

}  // namespace platform
