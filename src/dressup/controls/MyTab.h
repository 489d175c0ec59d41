#pragma once

#include <string>

#include "engine/async/Event.h"
#include "engine/data/Color.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace dressup {

// One header of a TabPanel.
//
// Its layout has "activeTab", "nonActiveTab" and an "icon". Optional are "editIcon", a text as its caption, and
// "inputField", a canvas group around that text.
// Settings: "tabName", and the caption's "nonActiveColor" and "nonActiveOutlineColor".
class MyTab final : public engine::Component, public engine::IPointerClickHandler {
public:
    std::string tabName = "tab";
    engine::Event<engine::Ref<MyTab>> OnClick;

    // The look of the chosen tab, or of the others. To hide the header, use its node.
    void SetActive(bool active);

    bool Blocked() const { return blocked; }
    void SetBlocked(bool value);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    struct CaptionColors {
        engine::Color fill;
        engine::Color outline;
    };

    void Configure(engine::Settings& settings) override;
    void OnBind() override;

    engine::Ref<engine::Node> activeTab;
    engine::Ref<engine::Node> nonActiveTab;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> editIcon;
    engine::Ref<engine::CanvasGroup> inputField;
    engine::Ref<engine::Text> caption;
    CaptionColors activeColors;
    CaptionColors nonActiveColors;
    bool blocked = false;
};

}  // namespace dressup
