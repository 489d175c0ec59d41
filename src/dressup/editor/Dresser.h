#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace core {
struct DollData;
struct FeatureCategory;
struct FeatureItem;
}  // namespace core

namespace dressup {

class DollEditorManager;
struct EditorParts;

// The dressing rules: puts one item on the doll and into her record, takes off what does not go with it, and brings
// along what it needs. An owner is a category that others require, as a pet's clothes require the pet; each of its
// items remembers what was worn with it.
class Dresser {
public:
    Dresser(DollEditorManager& editor, EditorParts& parts) : editor(editor), parts(parts) {}

    void Select(const std::string& category, const std::string& id, bool tapped, bool recorded);

private:
    struct Choice {
        std::string category;
        std::string variation;
        bool tapped = false;
        bool recorded = false;
        engine::Ref<engine::SpriteRenderer> element;
    };

    void Dress(const std::string& category, const std::string& id, bool tapped, bool recorded);
    void ChangeEffect(const std::string& id);
    void Notice(const core::FeatureItem& item, const Choice& choice);
    void TakeOff(const Choice& choice);
    void PutOn(const core::FeatureItem& item, const core::FeatureCategory& category, const Choice& choice);
    void Show(const core::FeatureItem& item, const core::FeatureCategory& category, const Choice& choice);
    void Finish(const core::FeatureItem& item, const Choice& choice);

    void RemoveIncompatible(const core::FeatureItem& item, const core::FeatureCategory& category);
    void AddRequired(const core::FeatureItem& item, const core::FeatureCategory& category);
    void TellOwners(const core::FeatureCategory& category, const std::string& pictureName);
    void RestoreOwned(const core::FeatureItem& item, const core::FeatureCategory& category, bool recorded);
    void AddComplementary(const core::FeatureItem& item);

    // True when the record had something there.
    bool Empty(const std::string& category);
    bool IsBare(const std::string& category) const;
    std::vector<const core::FeatureItem*> WornOwners(const core::FeatureCategory& category) const;
    core::DollData& Record() const;

    DollEditorManager& editor;
    EditorParts& parts;
    std::vector<std::string> resolving;  // Categories may require each other.
};

}  // namespace dressup
