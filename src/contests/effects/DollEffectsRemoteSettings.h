#pragma once

#include <vector>

#include "core/records/UpdatesData.h"
#include "engine/data/Json.h"

namespace contests {

// The server's catalogue of effects: one bundle for each, in the order of loading. Only their addresses count.
struct DollEffectsRemoteSettings {
    static constexpr engine::JsonLimits LIMITS{.bytes = 64 << 10, .entries = 1000};

    std::vector<core::UpdateData> dollEffectsMetaInfo;
};
BOOST_DESCRIBE_STRUCT(DollEffectsRemoteSettings, (), (dollEffectsMetaInfo))

}  // namespace contests
