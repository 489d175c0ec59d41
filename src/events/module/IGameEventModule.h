#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "events/module/IAnalyticsTracker.h"
#include "events/module/IExternalConnectorGameEventModule.h"
#include "events/module/SfxAsset.h"
#include "events/module/localization/SystemLanguage.h"

namespace events {

// All that a host may ask of the module.
class IGameEventModule {
public:
    virtual ~IGameEventModule() = default;

    // Starts loading the events list at that address. Only the first call counts.
    virtual void Init(engine::Ref<Connector> host, const std::string& url, SystemLanguage language) = 0;
    virtual void Init(engine::Ref<Connector> host, engine::Ref<IAnalyticsTracker> tracker, const std::string& url,
                      SystemLanguage language) = 0;

    // Both throw std::invalid_argument without a container. What they make is destroyed when the event ends.
    virtual void CreateEventButton(engine::Ref<engine::Node> container) = 0;
    virtual void CreateEventIndicator(engine::Ref<engine::Node> container) = 0;  // Only into an empty one.

    // Adds one to the progress.
    virtual void ApplyTaskStageComplete(const std::string& taskId) = 0;
    // Marks the stage that a payment id of Rewarding names as taken, as once its reward is paid. False when the id is
    // not one of the current task's.
    virtual bool ConfirmRewarded(const std::string& paymentId) = 0;
    virtual void SetLocale(SystemLanguage language) = 0;
    virtual std::optional<SoundEffect> GetEventAudio(SfxType type) const = 0;
};

}  // namespace events
