/*
 * Recolours the node's graphic and, where the caller gives the colours, its texts; without a
 * graphic nothing changes, the texts below included.
 */
#include "core/behaviours/ReskinColorableItem.h"

#include "engine/scene/Settings.h"
#include "engine/ui/Text.h"

namespace core {

ENGINE_COMPONENT(ReskinColorableItem);

void ReskinColorableItem::Configure(engine::Settings& settings) {
    settings.Read("colorType", colorType);
}

void ReskinColorableItem::SetColor(engine::Color color, std::optional<engine::Color> textColor,
                                   std::optional<engine::Color> shadowColor) {
    const auto item = GetNode().Get<engine::Graphic>();
    if (!item) {
        return;
    }
    item->SetColor(color);
    for (const auto& text : GetNode().GetAllInChildren<engine::Text>()) {
        if (textColor) {
            text->SetColor(*textColor);
        }
        // Without a text colour, the shadow colour reaches only the node's own graphic, and only
        // if that is a text.
        if (shadowColor && (textColor || text.Get() == item.Get())) {
            text->SetShadowColor(*shadowColor);
        }
    }
}

}  // namespace core
