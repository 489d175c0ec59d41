#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace progression {

class ICloseDiaryTipOnClick {
public:
    virtual ~ICloseDiaryTipOnClick() = default;
    void OnClick();
};

// Makes the button on its node close the open tip.
class CloseTipOnClick final : public engine::Component, public ICloseDiaryTipOnClick {
private:
    void OnBind() override;
    void OnEnable() override;

    engine::Ref<engine::Button> button;
};

}  // namespace progression
