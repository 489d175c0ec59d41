#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/utility/Initializable.h"
#include "engine/async/Event.h"
#include "engine/data/Color.h"
#include "engine/input/Pointer.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace dressup {

// One button of a strip, known by the name of the picture it shows. Its node bears that name too.
//
// Its layout has a "face", which squashes under the finger, and a "selectFrame"; "outlineFrame", "image", "innerImage"
// and "text" are optional. Settings: "optionalElements" and "hideOnClickElements", both lists of node names.
class SelectButton : public core::Initializable,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
public:
    using SpriteHandler = std::function<void(const engine::Sprite&)>;

    engine::Event<engine::Ref<SelectButton>> OnClick;
    bool noSound = false;

    const std::string& ButtonName() const { return buttonName; }
    engine::Color ButtonColor() const { return buttonColor; }

    void Select(bool withoutCallback = false);
    void Deselect();
    bool IsSelected() const;

    virtual void SetSprite(const engine::Sprite& sprite, bool inner, bool small);
    void SetColor(engine::Color color, bool inner);
    void SetFrameColor(engine::Color color);
    void SetText(const std::string& value);
    void DisposeSprite(const SpriteHandler& dispose, bool inner) const;
    // Element 0 is the mark of something new.
    void ShowOptionalElement(int index, bool show);
    virtual void PrepareToHide() {}

    engine::Vec2 AnchoredPosition() const { return GetNode().AnchoredPosition(); }
    engine::Vec3 Position() const { return GetNode().Position(); }
    engine::Vec2 SizeDelta() const { return GetNode().SizeDelta(); }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { Relax(); }
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void Relax();

    engine::Ref<engine::Image> selectFrame;
    engine::Ref<engine::Image> innerImage;

private:
    engine::Ref<engine::Node> face;
    engine::Ref<engine::Image> outlineFrame;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    std::vector<std::string> optionalElements;
    std::vector<std::string> hideOnClickElements;

    std::string buttonName;
    engine::Color buttonColor;
};

}  // namespace dressup
