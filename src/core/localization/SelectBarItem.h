/*
 * Draws a row that its owner fills through the setters and that reports its own clicks. OnBind
 * looks up the child nodes which the setters and the pointer handlers then write to, so it has to
 * run before any of them. The id is the value handed to OnClick, so the owner sets both when it
 * makes the row.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace core {

// One row of the language bar: a flag and a name, which light up under the pointer.
class SelectBarItem final : public engine::Component,
                            public engine::IPointerClickHandler,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler {
public:
    // Starts as an empty function, since calling a std::function that holds nothing throws
    // std::bad_function_call.
    std::function<void(const std::string& id)> OnClick = [](const std::string& /*id*/) {};

    const std::string& GetId() const { return id; }
    void SetId(std::string value) { id = std::move(value); }

    void SetImageVisibility(bool visible) { image->SetActive(visible); }
    void SetSprite(engine::Sprite sprite) { image->SetSprite(std::move(sprite)); }
    void SetText(std::string value) { text->SetText(std::move(value)); }
    void SetTextColor(engine::Color color) { text->SetColor(color); }

    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& /*event*/) override { mouseOverSelection->SetActive(true); }
    void OnPointerExit(const engine::PointerEvent& /*event*/) override { mouseOverSelection->SetActive(false); }

private:
    void OnBind() override;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Node> mouseOverSelection;
    std::string id;
};

}  // namespace core
