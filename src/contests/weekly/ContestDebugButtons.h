#pragma once

#include "engine/scene/Component.h"

namespace contests {

// Makes the player another one from the next start on. Players never see it.
class DebugButtonChangeContestId final : public engine::Component {
private:
    void OnEnable() override;
};

// Pays the prize of a place. Players never see it.
//
// Layout: "place".
class DebugButtonOpenContestRewardWindow final : public engine::Component {
private:
    void Configure(engine::Settings& settings) override;
    void OnEnable() override;

    int place = 1;
};

}  // namespace contests
