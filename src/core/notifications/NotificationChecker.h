#pragma once

#include "core/game/Listeners.h"
#include "engine/scene/Component.h"

namespace core {

// Keeps pushing the come-back reminders ahead while the game runs.
class NotificationChecker final : public engine::Component,
                                  public IUpdatableOncePerMinute,
                                  public IUpdatableOncePerSecond {
public:
    void UpdateOncePerMinute() override;
    // Withdraws what is about to fall due. The game does not list the checker for this call.
    void UpdateOncePerSecond() override;
};

}  // namespace core
