#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "salon/Types.h"

namespace salon {

// Gives a renderer the salon's sprite that is named like its node.
void ShowOwnSprite(engine::SpriteRenderer& renderer);

// Shows the salon's sprite that is named like its node, whenever that node is enabled.
class SpriteRequester : public engine::Component {
public:
    const std::string& SpriteName() const { return Name(); }
    void GetSprite();

protected:
    engine::Sprite Sprite;

private:
    void OnEnable() override;
    void OnDisable() override { Sprite = {}; }
    virtual void SetSpriteOnView() = 0;
};

class ImageSpriteRequester final : public SpriteRequester {
    void OnBind() override { Image = Require<engine::Image>(); }
    void SetSpriteOnView() override { Image->SetSprite(Sprite); }

    Ref<engine::Image> Image;
};

class SpriteRendererSpriteRequester final : public SpriteRequester {
    void OnBind() override { SpriteRenderer = Require<engine::SpriteRenderer>(); }
    void SetSpriteOnView() override { SpriteRenderer->SetSprite(Sprite); }

    Ref<engine::SpriteRenderer> SpriteRenderer;
};

}  // namespace salon
