#pragma once

#include <memory>

namespace engine {
class Bundle;
}  // namespace engine

namespace core {
struct FeatureCategory;
struct FeatureItem;
}  // namespace core

namespace dressup {

class DollEditorManager;
class SpriteLookup;

// Fills the editor's catalogue during start-up, and gives each category its button and its element on the doll.
class CatalogueBuilder {
public:
    CatalogueBuilder(DollEditorManager& editor, SpriteLookup& sprites) : editor(editor), sprites(sprites) {}

    void AddBuiltInItems();
    // A bundle without a readable content record is ignored.
    void AddBundle(const std::shared_ptr<engine::Bundle>& bundle);
    // Once, after the last bundle.
    void BuildCategories();
    void CheckLastNewItemShown() const;

private:
    void AddButton(const core::FeatureCategory& category);
    void EnsureElement(const core::FeatureCategory& category);
    void BringDollToLife();

    DollEditorManager& editor;
    SpriteLookup& sprites;
    core::FeatureItem* lastNewItem = nullptr;
};

}  // namespace dressup
