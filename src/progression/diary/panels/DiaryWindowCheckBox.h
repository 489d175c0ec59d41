#pragma once

#include "core/configuration/ISettableConfiguration.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace progression {

// A little box that is ticked or not. It takes no taps.
class DiaryWindowCheckBox final : public engine::Component, public core::ISettableConfiguration {
public:
    void SetEnable(bool ticked);
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void OnBind() override;

    engine::Ref<engine::Image> checkBox;
    engine::Ref<engine::Image> checkMark;
};

}  // namespace progression
