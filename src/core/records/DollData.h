#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Color.h"
#include "engine/data/Describe.h"
#include "engine/render/Sprite.h"

namespace core {

// The item worn in a category: "003", "003_v_2" for a variation, or empty once the category was emptied.
struct DollFeature {
    std::string category;
    std::string id;
};
BOOST_DESCRIBE_STRUCT(DollFeature, (), (category, id))

// The colour of a whole category.
struct DollFeatureColor {
    std::string category;
    engine::Color color{};
};
BOOST_DESCRIBE_STRUCT(DollFeatureColor, (), (category, color))

// The colour of one item picture.
struct OptionColor {
    std::string name;
    engine::Color color{};
};
BOOST_DESCRIBE_STRUCT(OptionColor, (), (name, color))

// The items that are worn together with the named one, at most one to a category.
struct OptionAdditions {
    std::string name;
    std::vector<std::string> list{};
};
BOOST_DESCRIBE_STRUCT(OptionAdditions, (), (name, list))

// The saved look of one doll. The save and the doll's place share one through a shared_ptr; the editor works on a
// clone. Each list keeps its entries in the order of their first use.
struct DollData {
    int id = 0;  // Also the doll's place, and the key of its care record, preview and diary.
    engine::Color skinColor{0.956F, 0.823F, 0.725F, 1};
    std::string effectId;
    std::vector<DollFeature> features;
    std::vector<DollFeatureColor> featureColors;
    std::vector<OptionColor> optionColors;
    std::vector<OptionAdditions> optionsWithAdditions;
    engine::Sprite sprite;  // The preview. Not stored, like `loaded`.
    bool loaded = false;
    std::string dollname = "Karamelka";
    std::string petname = "Tuzik";

    // The game configuration's looks: of a new doll, of the very first doll, and of the default pet.
    void Init();
    void SetFirstDoll();
    void SetDefaultPet();
    // Applies lines such as "09_001", "02_001|004" (one of them at random), "color|09_001|#FF5C7C" and
    // "color|skin|#FFD9B8". Lines that make no sense are skipped.
    void SetDollConfiguration(std::string_view text);

    void SetValueToCategory(std::string category, std::string value);
    std::string GetValueByCategory(std::string_view category) const;
    bool HasCategory(std::string_view category) const;

    // A colour that was never set reads as white.
    void SetColorToCategory(std::string category, engine::Color color);
    bool HasColorByCategory(std::string_view category) const;
    engine::Color GetColorByCategory(std::string_view category) const;
    void SetColorToName(std::string name, engine::Color color);
    bool HasColorByName(std::string_view name) const;
    engine::Color GetColorByName(std::string_view name) const;

    // A newer addition replaces the one of its category.
    void SetAdditionToName(std::string itemName, std::string addition);
    void RemoveAdditionFromName(std::string_view itemName, std::string_view prefix);
    // A snapshot, safe to walk while the doll is being dressed.
    std::vector<std::string> GetAdditionsByName(std::string_view itemName) const;

    bool HavePet() const;

    // Takes a copy of all that is stored, so later edits of the source stay its own. The preview is left alone.
    void Set(const DollData& source);
    // A copy without the preview, and without duplicate or empty entries.
    DollData Clone() const;

    // Changes whenever the look, the names or the doll's diary change.
    std::string GetHashString() const;
};
BOOST_DESCRIBE_STRUCT(DollData, (),
                      (id, skinColor, effectId, features, featureColors, optionColors, optionsWithAdditions, dollname,
                       petname))

}  // namespace core
