#pragma once

#include <vector>

#include "core/records/UpdatesData.h"

namespace contests {

// The server's catalogue of effects: one bundle for each, in the order of loading. Only their addresses count.
struct DollEffectsRemoteSettings {
    std::vector<core::UpdateData> dollEffectsMetaInfo;
};
BOOST_DESCRIBE_STRUCT(DollEffectsRemoteSettings, (), (dollEffectsMetaInfo))

}  // namespace contests
