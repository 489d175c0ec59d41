#pragma once

#include "core/configuration/ISettableConfiguration.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace progression {

// The editor's button for the diary of the doll being edited. Its attention icon says that the main prize is waiting.
class ButtonOpenDiaryWindow final : public engine::Component, public core::ISettableConfiguration {
public:
    void UpdateAttentionIcon();
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void OnBind() override;
    void OnEnable() override;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> btnImage;
    engine::Ref<engine::Image> attentionIcon;
};

}  // namespace progression
