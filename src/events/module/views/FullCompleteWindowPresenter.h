/*
 * Opens and closes by setting itself active or inactive, takes no data when opened, and offers
 * OnWindowAction for its owner to subscribe to.
 */
#pragma once

#include "engine/scene/Component.h"
#include "events/module/views/WindowAction.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace events {

// Says that every stage is done.
class FullCompleteWindowPresenter final : public engine::Component {
public:
    void OpenWindow() { SetActive(true); }
    void CloseWindow() { SetActive(false); }

    WindowEventAction OnWindowAction;

private:
    void OnBind() override;
    void OnCreate() override;

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Text> titleLabel;
};

}  // namespace events
