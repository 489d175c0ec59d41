#pragma once

#include "core/records/ContestData.h"
#include "engine/scene/Component.h"

namespace contests {

// TODO
class ContestManager final : public engine::Component {
public:
    void Init(const core::ContestData& /*data*/) {}
    void Show() {}
    void HideAllButtons() {}

    int ContestStatus = 0;
    float TimeNextStatus = 0;
    float TimeNextStatus2 = 0;
    bool ChooseClicked = false;
};

}  // namespace contests
