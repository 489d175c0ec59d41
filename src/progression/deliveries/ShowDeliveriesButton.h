#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace progression {

// The editor's button for the list of deliveries. It is there only while the list has something in it, and its badge
// counts the delivered items that have not been worn yet.
class ShowDeliveriesButton final : public engine::Component {
public:
    void UpdateButton();

private:
    void OnBind() override;

    engine::Ref<engine::Node> numberIndicator;
    engine::Ref<engine::Text> numberText;
};

}  // namespace progression
