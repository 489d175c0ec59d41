#pragma once

#include "contests/effects/DollEffectInfo.h"
#include "core/records/DollData.h"
#include "engine/scene/Component.h"

namespace contests {

// TODO
class DollEffectsManager final : public engine::Component {
public:
    bool ChangeEffect(core::DollData& doll, std::string effectId) {
        doll.effectId = std::move(effectId);
        return false;
    }
    std::optional<std::string> GetNextEffectId(const std::string& /*current*/, bool /*useEmptyAnimation*/) const {
        return std::nullopt;
    }
    const DollEffectInfo* GetEffectInfo(const std::string& /*effectId*/) const { return nullptr; }
};

}  // namespace contests
