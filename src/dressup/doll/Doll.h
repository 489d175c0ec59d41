#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/data/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace core {
struct DollData;
struct FeatureCategory;
}  // namespace core

namespace dressup {

// The doll on the screen: its body parts, and one element for each category, its pet's included. It knows nothing of
// the catalogue's rules; the editor decides what each element shows.
class Doll final : public engine::Component {
public:
    using Element = engine::Ref<engine::SpriteRenderer>;

    static constexpr const char* CATEGORY_BACKGROUND = "bg";
    static constexpr const char* CATEGORY_SKIN = "01";
    static constexpr const char* CATEGORY_FRONT_HAIR = "02";
    static constexpr const char* CATEGORY_BACK_HAIR = "03";
    static constexpr const char* CATEGORY_EYES = "04";
    static constexpr const char* CATEGORY_BROWS = "05";
    static constexpr const char* CATEGORY_MOUTH = "06";
    static constexpr const char* CATEGORY_EARS = "07";
    static constexpr const char* CATEGORY_TAIL = "08";
    static constexpr const char* CATEGORY_DRESS = "09";
    static constexpr const char* CATEGORY_TOP = "10";
    static constexpr const char* CATEGORY_SHORTS = "11";
    static constexpr const char* CATEGORY_STOCKINGS = "12";
    static constexpr const char* CATEGORY_SHOES = "13";
    static constexpr const char* CATEGORY_FISH_TAIL = "14";
    static constexpr const char* CATEGORY_ACCESSORY = "15";
    static constexpr const char* CATEGORY_GLASSES = "16";
    static constexpr const char* CATEGORY_WINGS = "17";
    static constexpr const char* CATEGORY_PET_BODY = "p01";
    static constexpr const char* CATEGORY_PET_EYES = "p02";
    static constexpr const char* CATEGORY_PET_WINGS = "p03";
    static constexpr const char* CATEGORY_PET_COLLARS = "p04";
    static constexpr const char* CATEGORY_PET_ACCESSORY = "p05";
    static constexpr const char* CATEGORY_PET_HAT = "p06";
    static constexpr const char* CATEGORY_EFFECTS = "ef";

    static constexpr std::array categories = {
        CATEGORY_FRONT_HAIR, CATEGORY_BACK_HAIR, CATEGORY_EYES,    CATEGORY_BROWS,  CATEGORY_MOUTH,     CATEGORY_EARS,
        CATEGORY_TAIL,       CATEGORY_DRESS,     CATEGORY_TOP,     CATEGORY_SHORTS, CATEGORY_STOCKINGS, CATEGORY_SHOES,
        CATEGORY_FISH_TAIL,  CATEGORY_ACCESSORY, CATEGORY_GLASSES, CATEGORY_WINGS};

    static bool IsSkin(std::string_view category) { return category.starts_with(CATEGORY_SKIN); }

    // Finds the elements that the scene already has.
    void Init();
    // Shows a saved look. The record may change while it is put on.
    void Build(const core::DollData& record);

    bool HasElement(std::string_view category) const { return elements.contains(category); }
    Element GetElementByCategory(std::string_view category) const;
    // Whether the category's element hangs where it should. Asked to remove, it drops one that does not; otherwise it
    // also sets the element's depth.
    bool CheckHasCorrectElement(const core::FeatureCategory& category, bool remove);
    void CreateElement(const core::FeatureCategory& category);

    engine::Color GetSkinColor() const { return _skinColor; }
    void SetSkinColor(engine::Color color);
    engine::Color GetElementColor(std::string_view category) const;
    void SetElementColor(std::string_view category, engine::Color color);
    engine::Color GetFrontHairColor() const { return GetElementColor(CATEGORY_FRONT_HAIR); }
    void SetFrontHairColor(engine::Color color) { SetElementColor(CATEGORY_FRONT_HAIR, color); }
    engine::Color GetBackHairColor() const { return GetElementColor(CATEGORY_BACK_HAIR); }
    void SetBackHairColor(engine::Color color) { SetElementColor(CATEGORY_BACK_HAIR, color); }

    void SetActiveLeftHand(bool active);
    void SetActiveRightHand(bool active);
    void SetActiveLeftLeg(bool active);
    void SetActiveRightLeg(bool active);
    void SetActiveBra(bool active);
    void SetActivePanties(bool active);

private:
    void OnBind() override;
    engine::Ref<engine::Node> ParentFor(const core::FeatureCategory& category) const;

    Element head;
    Element body;
    Element leftHand;
    Element rightHand;
    Element leftLeg;
    Element rightLeg;
    Element bra;
    Element panties;
    engine::Ref<engine::Node> legElements;
    engine::Ref<engine::Node> pet;

    engine::Color _skinColor;
    std::map<std::string, Element, std::less<>> elements;
};

}  // namespace dressup
