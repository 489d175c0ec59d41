#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Object.h"

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// The advert network's way of asking for the consent that some countries require.
class IConsentPlatform {
public:
    // Called once, on the main thread and only while its owner lives, with the error if there was one.
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    virtual ~IConsentPlatform() = default;

    // Finds out whether this player must be asked. The status is Unknown until then.
    virtual void UpdateInformation(engine::Owner owner, Callback onUpdated) = 0;
    virtual ConsentStatus Status() = 0;
    // Also calls back when there was no form to show.
    virtual void ShowFormIfRequired(engine::Owner owner, Callback onDismissed) = 0;
    // Lets the player change an earlier answer.
    virtual void ShowPrivacyOptionsForm(engine::Owner owner, Callback onDismissed) = 0;
};

}  // namespace platform
