#pragma once

#include "engine/data/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {
struct GameConfiguration;
}

namespace progression {

struct DiaryTaskPrise;

// Shows the coins and the diamonds of a prize, each only when there are some.
class TaskPanelPriseView final : public engine::Component {
public:
    void UpdateView(const DiaryTaskPrise& prise);
    void SetConfiguration(const core::GameConfiguration& configuration, engine::Color textColor);

private:
    void OnBind() override;

    engine::Ref<engine::Node> coinParent;
    engine::Ref<engine::Node> diamondParent;
    engine::Ref<engine::Text> coinCountText;  // A layout may leave out either text.
    engine::Ref<engine::Text> diamondCountText;
    engine::Ref<engine::Image> coin;
    engine::Ref<engine::Image> diamond;
};

}  // namespace progression
