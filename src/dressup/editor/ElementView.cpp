/*
 * Changes the picture on an element of the doll and keeps everything that hangs on it in step:
 * extra layers, skin colouring, sprite use, glitter and hidden body parts. Show undoes what the
 * old picture brought before it sets the new one. ShowLayers and HideBodyParts then add what the
 * new item needs, so they belong after Show. The map of hiders is the shared state: HideBodyParts
 * fills it, and Show and Replace take entries out. Layers are blanked rather than destroyed, and
 * are used again for later items.
 */
#include "dressup/editor/ElementView.h"

#include "core/logging/DebugLog.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemNames.h"
#include "dressup/doll/Doll.h"
#include "dressup/editor/Colouring.h"
#include "dressup/editor/DollEditorManager.h"
#include "dressup/editor/Glitter.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace dressup {

using core::DebugLog;
using core::HidingBodyPart;
using engine::Ref;
using engine::SpriteRenderer;

namespace {

// One row for each body part that can be switched; a part without a row here would never be hidden
// or shown.
constexpr std::pair<HidingBodyPart, void (Doll::*)(bool)> BODY_PART_SWITCHES[] = {
    {HidingBodyPart::LeftHand, &Doll::SetActiveLeftHand}, {HidingBodyPart::RightHand, &Doll::SetActiveRightHand},
    {HidingBodyPart::LeftLeg, &Doll::SetActiveLeftLeg},   {HidingBodyPart::RightLeg, &Doll::SetActiveRightLeg},
    {HidingBodyPart::Bra, &Doll::SetActiveBra},           {HidingBodyPart::Panties, &Doll::SetActivePanties},
};

// The search also returns the element's own renderer, which has to go, or blanking the layers
// would blank the element too. Inactive layers are wanted when looking for ones to reuse, and
// active ones when clearing.
std::vector<Ref<SpriteRenderer>> LayersOf(SpriteRenderer& element, bool includeInactive) {
    auto layers = element.GetNode().GetAllInChildren<SpriteRenderer>(includeInactive);
    std::erase(layers, &element);
    return layers;
}

Ref<SpriteRenderer> AddLayer(SpriteRenderer& element, std::size_t number) {
    const auto node = engine::Node::Create("additioinal_" + std::to_string(number), &element.GetNode());
    const auto layer = node->Add<SpriteRenderer>();
    // A tap on a sleeve climbs to its garment.
    node->Add<engine::OutlineCollider>();
    return layer;
}

// The node stays under the element, where ShowLayers finds it again.
void Blank(SpriteRenderer& layer) {
    layer.SetSprite({});
    layer.SetActive(false);
}

}  // namespace

std::string ShownName(const Ref<SpriteRenderer>& element) {
    return element && element->GetSprite() ? element->GetSprite().Name() : std::string();
}

// Asking for the picture that is already on changes nothing, not even its layers or glitter. An
// empty name takes the picture off.
void ElementView::Show(SpriteRenderer& element, std::string_view spriteName) {
    DebugLog::LogFormat("ChangeSprite2 1 spriteName:[{0}] name: {1} id:{2}", spriteName, element.Name(),
                        element.GetNode().InstanceId());
    // Kept as a copy, because its name is still needed after the element has got its new picture.
    const engine::Sprite previous = element.GetSprite();
    if (previous && previous.Name() == spriteName) {
        return;
    }
    // Blanked layers are inactive, so they are passed over and their pictures are not unsubscribed
    // a second time.
    for (const auto& layer : LayersOf(element, false)) {
        colouring.StopFollowingSkin(*layer);
        editor.unsubscribeFromSprite(layer->GetSprite());
        Blank(*layer);
    }
    if (previous) {
        Uncover(previous);
        editor.unsubscribeFromSprite(previous);
    }

    const bool isBackground = editor.background == &element;
    element.SetSprite(spriteName.empty() ? engine::Sprite() : editor.GetSpriteByName(spriteName, isBackground));
    if (element.GetSprite()) {
        if (!isBackground) {
            element.GetNode().GetOrAdd<engine::OutlineCollider>();
        }
        glitter.Start(core::CategoryOf(spriteName), element);
    } else if (previous) {
        // The new name may be empty here, so the category has to come from the old picture.
        glitter.Stop(core::CategoryOf(previous.Name()));
    }
    // An element without a picture is inactive; EditorTabs::FollowPet relies on this to see
    // whether there is a pet.
    element.SetActive(static_cast<bool>(element.GetSprite()));
}

void ElementView::Replace(SpriteRenderer& element, const engine::Sprite& sprite) {
    if (element.GetSprite() == sprite) {
        return;
    }
    for (const auto& layer : LayersOf(element, false)) {
        Blank(*layer);
    }
    // Must come before SetSprite, since the hider is found by the old picture's name. Unlike
    // Uncover, it shows all of that item's parts, even those that another item still hides.
    SetBodyPartsActive(TakeHider(element.GetSprite()), true);
    element.SetSprite(sprite);
    element.SetActive(static_cast<bool>(sprite));
}

// Makes missing layers and reuses the others. With one layer present and three additions, two are
// made, numbered 1 and 2. Layers beyond the item's additions are not touched, so Show must have
// blanked them before.
void ElementView::ShowLayers(SpriteRenderer& element, const core::FeatureItem& item) {
    std::vector<Ref<SpriteRenderer>> layers = LayersOf(element, true);
    while (layers.size() < item.additionalItems.size()) {
        layers.push_back(AddLayer(element, layers.size()));
    }
    for (std::size_t i = 0; i < item.additionalItems.size(); ++i) {
        const core::FeatureItem& addition = item.additionalItems[i];
        SpriteRenderer& layer = *layers[i];
        DebugLog::LogFormat("srs[{0}].name = {1}", i, layer.Name());
        layer.SetSprite(editor.GetSpriteByName(addition.name, editor.background == &element));
        // A reused layer still has the place of its last item, so position and rotation are both
        // set anew.
        layer.GetNode().SetLocalPosition(engine::Vec3(addition.offsetX, addition.offsetY, addition.additionZ));
        layer.GetNode().SetLocalRotation(0);
        colouring.ColourLayer(layer, addition, element, item.category);
        layer.SetActive(true);
    }
}

// The name must come without its variation, because TakeHider strips the variation before it looks
// the item up.
void ElementView::HideBodyParts(const std::string& itemName, HidingBodyPart parts) {
    if (parts != HidingBodyPart::None) {
        bodyPartHiders.try_emplace(itemName, parts);
        SetBodyPartsActive(parts, false);
    }
}

// Removes the entry as it reads it, so a second call for the same item gives None.
HidingBodyPart ElementView::TakeHider(const engine::Sprite& sprite) {
    const auto entry = bodyPartHiders.extract(core::WithoutVariation(sprite.Name()));
    return entry ? entry.mapped() : HidingBodyPart::None;
}

// Shows again only the parts that no other worn item hides. If one item hides both hands and
// another the right hand, taking off the first frees only the left.
void ElementView::Uncover(const engine::Sprite& sprite) {
    auto freed = static_cast<int>(TakeHider(sprite));
    if (freed == 0) {
        return;
    }
    for (const auto& [otherItem, stillHidden] : bodyPartHiders) {
        // The item coming off has already left the map, so its own parts are not subtracted from
        // themselves.
        freed &= ~static_cast<int>(stillHidden);
    }
    DebugLog::LogFormat("!!!! После вычета {0}", freed);
    SetBodyPartsActive(static_cast<HidingBodyPart>(freed), true);
}

// Takes a set of parts, and calls the doll's switch for each one in it.
void ElementView::SetBodyPartsActive(HidingBodyPart parts, bool active) {
    for (const auto& [part, setActive] : BODY_PART_SWITCHES) {
        if (core::Hides(parts, part)) {
            std::invoke(setActive, *editor.doll, active);
        }
    }
}

}  // namespace dressup
