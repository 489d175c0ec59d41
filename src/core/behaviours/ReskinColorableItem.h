#pragma once

#include "engine/data/Color.h"
#include "engine/data/Describe.h"
#include "engine/scene/Component.h"

#include <optional>

namespace core {

BOOST_DEFINE_ENUM_CLASS(ColorType, Base_text, Second_window_text, Delivery_text, Window_bg_color, Window_bg_color_dark,
                        Base_button, Base_button_text, Delivery_button, Delivery_button_text, Bottom_panel_color,
                        Bottom_panel_outline_color, New_items_number_bubble, New_items_text_color,
                        Additional_dark_color)

// Marks the role that its node's colour plays, for giving the game another look.
//
// Layout: "colorType".
class ReskinColorableItem final : public engine::Component {
public:
    // Colours the node's graphic. The text colour reaches every text on and below the node, and takes the shadow
    // colour along.
    void SetColor(engine::Color color, std::optional<engine::Color> textColor = {},
                  std::optional<engine::Color> shadowColor = {});

    ColorType colorType = ColorType::Base_text;

private:
    void Configure(engine::Settings& settings) override;
};

}  // namespace core
