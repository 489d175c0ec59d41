#pragma once

#include "engine/async/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace events {

// One numbered cell of the demonstration host, with room for the event's indicator.
class ExternalSampleGridElement final : public engine::Component {
public:
    int Id() const { return id; }
    void SetId(int value);

    engine::Ref<engine::Node> eventContainer;
    engine::Event<ExternalSampleGridElement&> OnClick;

private:
    void OnBind() override;
    void OnCreate() override;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;
    int id = 0;
};

}  // namespace events
