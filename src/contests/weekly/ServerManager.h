#pragma once

#include "engine/async/Routine.h"

namespace contests {

// TODO
class ServerManager final : public engine::Object {
public:
    void SendMyMoneyStatistics() {}
};

}  // namespace contests
