#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace core {
struct FeatureCategory;
struct FeatureItem;
}  // namespace core

namespace dressup {

class SelectButtonsContainer;
class SkinColorPickHandler;

// Sits on the category strip, and fills the item strip beside it with the tiles of the selected category. The tile of
// what the doll wears starts selected.
//
// Layout: "noneOptionSprite".
class FeatureCategoryShower final : public engine::Component {
public:
    const std::string& SelectedCategory() const { return selectedCategory; }
    void SetSelectedCategory(std::string value) { selectedCategory = std::move(value); }

    void OnSelect(const std::string& buttonName);
    void DisposeSprite(const engine::Sprite& sprite);

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;

    void ShowSkinColors();
    void ShowItems(const core::FeatureCategory& category);
    void AddNoneTile();
    void AddTile(const core::FeatureItem& item, const std::string& wornName);

    engine::Ref<SelectButtonsContainer> categoryButtonsContainer;
    engine::Ref<SelectButtonsContainer> featureOptionsButtonsContainer;
    engine::Ref<SkinColorPickHandler> skinColorPickHandler;
    engine::Sprite noneOptionSprite;
    std::string selectedCategory;
};

}  // namespace dressup
