/*
 * Resolves where a picture's colour comes from (the skin, the player's choice, the item itself or
 * the garment it belongs to) and keeps lists of elements so that later changes reach the right
 * ones. Putting on an item goes through ColourElement, which empties its category's lists, and
 * then ColourLayer for further layers, which refills them. PartColors and SetPartColor address the
 * repaintable parts by their place in that list, so the order of those calls fixes the indices.
 */
#include "dressup/editor/Colouring.h"

#include <algorithm>

#include "core/logging/DebugLog.h"
#include "core/records/DollData.h"
#include "core/records/FeatureCategory.h"
#include "core/records/FeatureItem.h"
#include "dressup/controls/SkinColorPickHandler.h"
#include "dressup/doll/Doll.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Log.h"
#include "engine/data/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace dressup {

using core::DebugLog;
using core::FeatureItem;
using core::FeatureItemColoring;
using engine::Color;
using engine::Random;
using engine::SpriteRenderer;

namespace {

// Standart on a main item leaves the choice to its category: the palette if that is colorable,
// otherwise the item's own colour, also when there is no category. The result is never Standart.
FeatureItemColoring ColoringOf(const FeatureItem& item, const core::FeatureCategory* category) {
    if (item.coloring != FeatureItemColoring::Standart) {
        return item.coloring;
    }
    return category && category->colorable ? FeatureItemColoring::Palette : FeatureItemColoring::Own;
}

}  // namespace

// Layers count only when marked Palette themselves, while the main element counts by its resolved
// colouring. A Standart item in a colorable category with two Palette layers and one Standart
// layer gives 2 + 1 = 3.
int ColorablePartCount(const FeatureItem& item, const core::FeatureCategory* category) {
    const auto layers = std::ranges::count(item.additionalItems, FeatureItemColoring::Palette, &FeatureItem::coloring);
    return static_cast<int>(layers) + (ColoringOf(item, category) == FeatureItemColoring::Palette ? 1 : 0);
}

void Colouring::ColourElement(SpriteRenderer& element, const FeatureItem& item, const core::FeatureCategory& category,
                              const std::string& pictureName) {
    // The lists still name the parts of the item worn before; left there, they would shift the
    // indices and be repainted with the new item.
    colorableElements[category.id].clear();
    childrenInheritingColor[category.id].clear();
    StopFollowingSkin(element);

    switch (ColoringOf(item, &category)) {
        case FeatureItemColoring::Skin:
            FollowSkin(element);
            break;
        case FeatureItemColoring::Palette:
            DebugLog::LogFormat("HasColorByName{0} {1} {2}", item.coloring == FeatureItemColoring::Palette ? 2 : 1,
                                item.name,
                                engine::FlagText(editor.DollDataEditingRightNow().HasColorByName(item.name)));
            element.SetColor(ChosenColor(item, pictureName));
            colorableElements[category.id].emplace_back(&element);
            break;
        case FeatureItemColoring::Own:
            element.SetColor(item.color);
            break;
        default:
            break;
    }
}

// Here Standart means taking the garment's colour, unlike on a main item. The colour is copied
// from the element as it is now, so ColourElement must have run first.
void Colouring::ColourLayer(SpriteRenderer& layer, const FeatureItem& addition, const SpriteRenderer& element,
                            const std::string& category) {
    StopFollowingSkin(layer);
    switch (addition.coloring) {
        case FeatureItemColoring::Own:
            layer.SetColor(addition.color);
            break;
        case FeatureItemColoring::Skin:
            FollowSkin(layer);
            break;
        case FeatureItemColoring::Palette:
            layer.SetColor(ChosenColor(addition, addition.name));
            colorableElements[category].emplace_back(&layer);
            break;
        case FeatureItemColoring::Standart:
            layer.SetColor(element.Color());
            DebugLog::Log("childrenInheritingColor.Add " + layer.Name());
            childrenInheritingColor[category].emplace_back(&layer);
            break;
    }
}

// The most particular choice wins: a colour stored for the picture, then for the item's name, then
// for the category, and last the item's own. With red stored for the picture and blue for the
// category, the result is red.
Color Colouring::ChosenColor(const FeatureItem& item, const std::string& pictureName) const {
    const core::DollData& record = editor.DollDataEditingRightNow();
    for (const std::string& name : {pictureName, item.name}) {
        if (record.HasColorByName(name)) {
            return record.GetColorByName(name);
        }
    }
    return record.HasColorByCategory(item.category) ? record.GetColorByCategory(item.category) : item.color;
}

void Colouring::FollowSkin(SpriteRenderer& element) {
    element.SetColor(editor.GetSkinColor());
    skinColoredElements.emplace_back(&element);
}

// An element is reused from item to item, so both colouring methods call this first; otherwise a
// later skin change would repaint a picture that no longer shows skin, or list it twice.
void Colouring::StopFollowingSkin(const SpriteRenderer& element) {
    std::erase(skinColoredElements, &element);
}

void Colouring::SetSkinColor(Color color) {
    // Must come before the doll and the record change, so that undo returns to the former skin.
    editor.UpdateUndoDollData();
    editor.doll->SetSkinColor(color);
    for (const auto& element : skinColoredElements) {
        element->SetColor(color);
    }
    editor.DollDataEditingRightNow().skinColor = color;
}

// Starts from a default record's skin and not from the present one, so repeated calls cannot drift
// away from it. Unlike SetSkinColor, it adds no undo step and does not go through the followers.
void Colouring::SetRandomSkinColor() {
    const Color usual = core::DollData().skinColor;
    const Color color{usual.r + Random::Range(-0.05F, 0.04F), usual.g + Random::Range(-0.05F, 0.05F),
                      usual.b + Random::Range(-0.05F, 0.05F), 1};
    editor.doll->SetSkinColor(color);
    editor.DollDataEditingRightNow().skinColor = color;
}

// Stored for the category, which ChosenColor asks after the names, so a colour stored for a
// picture or an item still goes before it.
void Colouring::SetRandomHairColor(const std::string& category) {
    const Color color{Random::Value(), Random::Value(), Random::Value(), 1};
    editor.doll->SetElementColor(category, color);
    editor.DollDataEditingRightNow().SetColorToCategory(category, color);
}

std::vector<Color> Colouring::PartColors(std::string_view category) const {
    std::vector<Color> colors;
    if (const auto parts = colorableElements.find(category); parts != colorableElements.end()) {
        for (const auto& part : parts->second) {
            colors.push_back(part->Color());
        }
    }
    return colors;
}

// The skin is one colour for the whole doll, so its index is ignored. For other categories the
// index is that of PartColors, and one outside the list changes nothing.
void Colouring::SetPartColor(std::string_view category, int index, Color color) {
    DebugLog::LogFormat("SetSelectedElementColor {0} {1} {2}", category, index, color.ToHexRgba());
    if (Doll::IsSkin(category)) {
        SetSkinColor(color);
        editor.skinColorPickHandler->Prepare();
        return;
    }
    const auto parts = colorableElements.find(category);
    if (parts == colorableElements.end() || index < 0 || index >= std::ssize(parts->second)) {
        return;
    }
    SpriteRenderer& part = *parts->second[index];
    part.SetColor(color);
    // Inheriting layers go along with the first part; repainting part 1 or 2 leaves them alone.
    if (index == 0) {
        PaintInheritingLayers(category, color);
    }
    // The choice is recorded under the name of the picture shown. Without a sprite there is no
    // name, so the colour is seen but not recorded.
    if (const engine::Sprite& sprite = part.GetSprite()) {
        DebugLog::LogFormat("SetSelectedElementColor {0} {1}", sprite.Name(), color.ToHexRgba());
        editor.DollDataEditingRightNow().SetColorToName(sprite.Name(), color);
    }
}

void Colouring::PaintInheritingLayers(std::string_view category, Color color) {
    const auto layers = childrenInheritingColor.find(category);
    const bool any = layers != childrenInheritingColor.end();
    DebugLog::LogFormat("childrenInheritingColor.ContainsKey(category){0}", engine::FlagText(any));
    if (any) {
        DebugLog::LogFormat("childrenInheritingColor[category].Count{0}", layers->second.size());
        for (const auto& layer : layers->second) {
            layer->SetColor(color);
        }
    }
}

}  // namespace dressup
