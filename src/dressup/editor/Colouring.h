#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Color.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace core {
struct FeatureCategory;
struct FeatureItem;
}  // namespace core

namespace dressup {

class DollEditorManager;

// How many parts of an item the player may colour, each on its own.
int ColorablePartCount(const core::FeatureItem& item, const core::FeatureCategory* category);

// Gives each worn picture its colour, and remembers which of them the player may repaint and which follow the skin or
// their garment.
class Colouring {
public:
    explicit Colouring(DollEditorManager& editor) : editor(editor) {}

    // For an item that is being put on: first its main element, then each further layer.
    void ColourElement(engine::SpriteRenderer& element, const core::FeatureItem& item,
                       const core::FeatureCategory& category, const std::string& pictureName);
    void ColourLayer(engine::SpriteRenderer& layer, const core::FeatureItem& addition,
                     const engine::SpriteRenderer& element, const std::string& category);
    void StopFollowingSkin(const engine::SpriteRenderer& element);

    void SetSkinColor(engine::Color color);
    void SetRandomSkinColor();
    void SetRandomHairColor(const std::string& category);

    std::vector<engine::Color> PartColors(std::string_view category) const;
    void SetPartColor(std::string_view category, int index, engine::Color color);

private:
    using Elements = std::vector<engine::Ref<engine::SpriteRenderer>>;

    engine::Color ChosenColor(const core::FeatureItem& item, const std::string& pictureName) const;
    void FollowSkin(engine::SpriteRenderer& element);
    void PaintInheritingLayers(std::string_view category, engine::Color color);

    DollEditorManager& editor;
    Elements skinColoredElements;
    std::map<std::string, Elements, std::less<>> colorableElements;
    std::map<std::string, Elements, std::less<>> childrenInheritingColor;
};

}  // namespace dressup
