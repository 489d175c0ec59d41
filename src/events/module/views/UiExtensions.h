#pragma once

#include "engine/ui/Image.h"

namespace events {

struct UiExtensions {
    static void SetAlpha(const engine::Ref<engine::Graphic>& graphic, float alpha) {
        if (graphic) graphic->SetAlpha(alpha);
    }
};

// An image that shows another sprite for a while, and then its own again.
class OverridableImage {
public:
    void Bind(engine::Ref<engine::Image> value) {
        image = std::move(value);
        ownSprite = image->GetSprite();
    }
    void Override(bool overridden, const engine::Sprite& sprite) const {
        image->SetSprite(overridden && sprite ? sprite : ownSprite);
    }

private:
    engine::Ref<engine::Image> image;
    engine::Sprite ownSprite;
};

}  // namespace events
