#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace core {

class ScrollableArea;

// A sheet for reading a long text on the screen. The node "text" lies in the scroll area "content".
class LogsSheet final : public engine::Component {
private:
    void OnBind() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<ScrollableArea> scrollableArea;
    engine::Ref<engine::Text> text;
};

}  // namespace core
