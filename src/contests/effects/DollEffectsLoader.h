#pragma once

#include "contests/effects/DollEffectInfo.h"
#include "contests/effects/DollEffectsLocalSettings.h"
#include "engine/async/Routine.h"

namespace contests {

// TODO
class DollEffectsLoader final : public engine::Object {
public:
    explicit DollEffectsLoader(const DollEffectsLocalSettings& /*localSettings*/) {}

    engine::Routine LoadEffectsFromServer() {
        configLoaded = true;
        co_return;
    }
    bool DollEffectsConfigLoaded() const { return configLoaded; }
    const DollEffectInfo* GetDollEffectInfo(const std::string& /*effectId*/) const { return nullptr; }

private:
    bool configLoaded = false;
};

}  // namespace contests
