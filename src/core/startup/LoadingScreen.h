#pragma once

#include <string>

#include "engine/data/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace core {

// Covers the game while it starts, and tells how far it has come.
class LoadingScreen final : public engine::Component {
public:
    void SetPercentValue(int value);
    void SetDescriptionText(std::string text);
    void SetColor(engine::Color color);

private:
    void OnBind() override;

    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::Node> fillBar;
    engine::Ref<engine::Node> frameBar;
};

}  // namespace core
