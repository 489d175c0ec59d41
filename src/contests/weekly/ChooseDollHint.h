#pragma once

#include "engine/scene/Component.h"

namespace contests {

// Asks for a tap on a doll for as long as the cabinet waits for the one to send to the contest.
class ChooseDollHint final : public engine::Component {
private:
    void OnBind() override;
    void OnUpdate() override;

    engine::Ref<engine::Node> bubble;
};

}  // namespace contests
