#include "platform/desktop/DesktopConsentPlatform.h"

#include "engine/async/MainThread.h"

namespace platform {

void DesktopConsentPlatform::UpdateInformation(engine::Owner owner, Callback onUpdated) {
    status = ConsentStatus::NotRequired;
    engine::MainThread::Post(std::move(owner), [onUpdated] { onUpdated(std::nullopt); });
}

void DesktopConsentPlatform::ShowFormIfRequired(engine::Owner owner, Callback onDismissed) {
    engine::MainThread::Post(std::move(owner), [onDismissed] { onDismissed(std::nullopt); });
}

void DesktopConsentPlatform::ShowPrivacyOptionsForm(engine::Owner owner, Callback onDismissed) {
    ShowFormIfRequired(std::move(owner), std::move(onDismissed));
}

}  // namespace platform
