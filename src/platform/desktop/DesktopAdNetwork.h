#pragma once

#include <map>
#include <optional>

#include "engine/scene/Object.h"
#include "platform/IAdNetwork.h"

namespace platform {

// Serves a sample advert from the game's own content, and talks to nobody. Like a real network it takes a moment to
// load and calls back from another thread. It can be set to go wrong in each of the ways that a real one does.
class DesktopAdNetwork final : public IAdNetwork, public engine::Object {
public:
    enum class Behaviour { Serve, NoFill, Offline, Stall, FailToShow };

    void SetBehaviour(AdFormat format, Behaviour behaviour) { behaviours[format] = behaviour; }
    // The next rewarded advert that shows closes at once, as the player may close one, and reports its reward that
    // long after the close, as a network's may come late.
    void SetRewardAfterClose(float seconds) { rewardAfterClose = seconds; }

    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void Initialize(std::function<void()> onStarted) override;
    void Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) override;

private:
    std::map<AdFormat, Behaviour> behaviours;
    std::optional<float> rewardAfterClose;
};

}  // namespace platform
