#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/records/HidingBodyPart.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace core {
struct FeatureItem;
}  // namespace core

namespace dressup {

class Colouring;
class DollEditorManager;
class Glitter;

// The name of the picture on an element; empty for no element or no picture.
std::string ShownName(const engine::Ref<engine::SpriteRenderer>& element);

// Puts pictures on the doll's elements and takes them off, with their further layers, their glitter and the body parts
// that they hide.
class ElementView {
public:
    ElementView(DollEditorManager& editor, Colouring& colouring, Glitter& glitter)
        : editor(editor), colouring(colouring), glitter(glitter) {}

    // An empty or unknown name shows nothing.
    void Show(engine::SpriteRenderer& element, std::string_view spriteName);
    // For emptying the whole doll: it minds neither other worn items nor the pictures' use counts.
    void Replace(engine::SpriteRenderer& element, const engine::Sprite& sprite);
    void ShowLayers(engine::SpriteRenderer& element, const core::FeatureItem& item);
    // Until that item comes off.
    void HideBodyParts(const std::string& itemName, core::HidingBodyPart parts);

private:
    core::HidingBodyPart TakeHider(const engine::Sprite& sprite);
    void Uncover(const engine::Sprite& sprite);
    void SetBodyPartsActive(core::HidingBodyPart parts, bool active);

    DollEditorManager& editor;
    Colouring& colouring;
    Glitter& glitter;
    std::map<std::string, core::HidingBodyPart> bodyPartHiders;  // By item name, whichever variation is worn.
};

}  // namespace dressup
