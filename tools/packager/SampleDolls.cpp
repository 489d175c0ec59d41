/*
 * Renders sample dolls to PNG files. MakeSampleDolls reads the dolls from a JSON resource and
 * builds a Sitting for each, whose constructor assembles a stage from sprite layers and whose
 * destructor takes it down once the camera has rendered it. Clothes go on before the skin, because
 * each item adds to the set of hidden body parts and the skin layers are then picked by that set.
 * A missing picture or item throws a DataError.
 */
#include "SampleDolls.h"

#include "core/configuration/GameConfiguration.h"
#include "core/records/ItemNames.h"
#include "engine/assets/Resources.h"
#include "engine/data/Files.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace packager {

struct SampleDoll {
    std::string name;
    engine::Color skin;
    std::string look;  // Pictures' names with spaces between, each perhaps with a colour: "09_001#FF5C7C 13_002".
};
BOOST_DESCRIBE_STRUCT(SampleDoll, (), (name, skin, look))

struct SampleDollList {
    std::vector<SampleDoll> dolls;
};
BOOST_DESCRIBE_STRUCT(SampleDollList, (), (dolls))

namespace {

using core::FeatureItemColoring;
using core::HidingBodyPart;
using engine::Color;
using engine::Node;
using engine::Ref;

constexpr std::string_view SAMPLES = "server/pimbo-dolls/contest/samples.json";
constexpr int PICTURE_SIZE = 512;
constexpr float SHADOW_DEPTH = 30;
// Relative to the skin layer that the glaze hangs from: a hand at -3 gets its glaze at -3.001.
constexpr float GLAZE_DEPTH = -0.001F;

struct BodyPart {
    const char* name;
    float depth;
    HidingBodyPart hiddenAs;
};
// The head is not listed, since it hangs from a node of its own and is drawn whatever the clothes
// hide.
constexpr BodyPart BODY_PARTS[]{{"body", 0, HidingBodyPart::None},
                                {"leftLeg", 1, HidingBodyPart::LeftLeg},
                                {"rightLeg", 1, HidingBodyPart::RightLeg},
                                {"leftHand", -3, HidingBodyPart::LeftHand},
                                {"rightHand", -3, HidingBodyPart::RightHand}};

// The position is local to the parent. The new node is returned so that callers can hang further
// layers from it, which then move with it.
Ref<Node> AddLayer(Ref<Node> parent, const std::string& path, engine::Vec3 position, Color color = {}) {
    const engine::Sprite sprite = engine::Sprite::Load(path);
    if (!sprite) throw engine::DataError(SAMPLES, "there is no picture " + path);
    const Ref<Node> node = Node::Create("layer", std::move(parent));
    node->SetLocalPosition(position);
    const auto renderer = node->Add<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor(color);
    return node;
}

// One doll on a stage of her own. Samples wear whole outfits, so she needs no underwear.
class Sitting {
public:
    Sitting(const core::GameConfiguration& catalogue, const SampleDoll& doll) : catalogue(catalogue), skin(doll.skin) {
        for (const std::string& word : engine::Split(doll.look, ' ')) Wear(word);
        AddLayer(stage->Require("doll"), "Rig/shadow", {0, 0, SHADOW_DEPTH});
        AddSkin("head", "head", 0);
        for (const BodyPart& part : BODY_PARTS) {
            if (!Hides(hidden, part.hiddenAs)) AddSkin("doll", part.name, part.depth);
        }
    }
    ~Sitting() { stage->Destroy(); }

    std::string Photograph() const {
        return stage->Require<engine::Camera>("camera")->Render(PICTURE_SIZE, PICTURE_SIZE).EncodePng();
    }

private:
    // Puts on one word of the look. "09_001#FF5C7C" splits into the name "09_001" and the colour
    // text "#FF5C7C"; without a '#', find gives npos and the whole word is the name.
    void Wear(const std::string& word) {
        const std::string name = word.substr(0, word.find('#'));
        // The catalogue is searched without the variation, but the picture below is loaded by the
        // full name.
        const auto item = core::FindItem(catalogue.featureItemList.items, core::WithoutVariation(name));
        if (!item) throw engine::DataError(SAMPLES, "there is no item " + name);
        const core::FeatureCategory& category =
            **std::ranges::find(catalogue.startFeatureCategories.list, item->category, &core::FeatureCategory::id);
        // An item's own hiding parts replace those of its category, not add to them. The result is
        // then joined to what earlier items hide.
        hidden =
            hidden | (item->hidingBodyParts == HidingBodyPart::None ? category.hidingBodyParts : item->hidingBodyParts);

        // Text that does not parse as a colour falls back to the item's colour from the catalogue.
        const Color chosen = Color::ParseHtml(word.substr(name.size())).value_or(item->color);
        const Color color = ColorOf(*item, chosen, chosen);
        const std::string folder = category.id == "bg" ? "Backgrounds/" : "Elements/";
        const Ref<Node> element =
            AddLayer(ParentOf(category), folder + name, {item->offsetX, item->offsetY, category.positionZ}, color);
        // Extra layers are children of the main picture, so their offsets and depth count from it.
        // A Standart layer takes the main picture's final colour, which is the skin's if the item
        // is skin-coloured, while a Skin layer takes the skin's and others keep their own.
        for (const core::FeatureItem& layer : item->additionalItems) {
            AddLayer(element, folder + layer.name, {layer.offsetX, layer.offsetY, layer.additionZ},
                     ColorOf(layer, color, layer.color));
        }
        if (category.id == catalogue.petBodyCategory) AddLayer(element, "Rig/petShadow", {0, 0, SHADOW_DEPTH});
    }

    Color ColorOf(const core::FeatureItem& item, Color inherited, Color own) const {
        if (item.coloring == FeatureItemColoring::Skin) return skin;
        return item.coloring == FeatureItemColoring::Standart ? inherited : own;
    }

    Ref<Node> ParentOf(const core::FeatureCategory& category) const {
        if (category.id == "bg") return stage->Require("background");
        if (category.parent == core::FeatureCategoryParent::Head) return stage->Require("head");
        return stage->Require(category.parent == core::FeatureCategoryParent::Pet ? "pet" : "doll");
    }

    // Only the lower layer is tinted with the skin colour; the glaze over it keeps the default
    // colour.
    void AddSkin(const char* parent, const std::string& part, float depth) const {
        const Ref<Node> layer = AddLayer(stage->Require(parent), "Rig/" + part, {0, 0, depth}, skin);
        AddLayer(layer, "Rig/" + part + "Glaze", {0, 0, GLAZE_DEPTH});
    }

    // A reference, so the catalogue must outlive the Sitting.
    const core::GameConfiguration& catalogue;
    // Loaded by this initializer before the constructor's body runs, which already needs the
    // stage's nodes.
    Ref<Node> stage = engine::Template::Load("tools/SampleStage").Instantiate();
    Color skin;
    HidingBodyPart hidden = HidingBodyPart::None;
};

}  // namespace

void MakeSampleDolls(const core::GameConfiguration& catalogue, const std::string& folder) {
    SampleDollList list;
    engine::ReadInto(engine::Resources::ReadJson(SAMPLES), list);
    for (const SampleDoll& doll : list.dolls) {
        // The Sitting is a temporary that lives to the end of this statement, so its stage is gone
        // before the next doll's is made.
        engine::Files::Replace(engine::Files::Join(folder, doll.name + ".png"), Sitting(catalogue, doll).Photograph(),
                               engine::Files::Durability::Disposable);
    }
}

}  // namespace packager
