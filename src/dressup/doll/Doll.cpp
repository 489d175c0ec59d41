/*
 * Keeps the doll's fixed body parts and a map from category id to the renderer that shows it.
 * Elements enter the map from markers found in the scene or through CreateElement, and leave it
 * when CheckHasCorrectElement removes a misplaced one. Build clears what is shown and then lets
 * the editor put on the features one by one. The skin colour is kept apart from the map, because
 * it tints several parts at once.
 */
#include "dressup/doll/Doll.h"

#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/DollData.h"
#include "core/records/FeatureCategory.h"
#include "dressup/doll/SaveablePositionElement.h"
#include "dressup/doll/SwellOnClick.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/input/Collider.h"
#include "engine/input/RigidBody.h"
#include "engine/render/SpriteRenderer.h"

namespace dressup {

using core::DebugLog;
using engine::Node;
using engine::Ref;
using engine::SpriteRenderer;

ENGINE_COMPONENT(Doll);

namespace {

// Gives the node a body that neither falls nor gets pushed about. A node that already has a body
// keeps it unchanged.
void GiveStaticBody(Node& node) {
    if (!node.Get<engine::RigidBody>()) {
        const auto body = node.Add<engine::RigidBody>();
        body->gravityScale = 0;
        body->bodyType = engine::BodyType::Static;
    }
}

}  // namespace

void Doll::OnBind() {
    head = Require<SpriteRenderer>("head");
    body = Require<SpriteRenderer>("body");
    leftHand = Require<SpriteRenderer>("leftHand");
    rightHand = Require<SpriteRenderer>("rightHand");
    leftLeg = Require<SpriteRenderer>("leftLeg");
    rightLeg = Require<SpriteRenderer>("rightLeg");
    bra = Require<SpriteRenderer>("bra");
    panties = Require<SpriteRenderer>("panties");
    legElements = Require("legElements");
    // The pet stands beside the doll, so that it stays put while she is dragged.
    pet = GetNode().Parent()->Require("pet");
}

void Doll::Init() {
    for (const auto& marker : engine::Scene::FindAll<SaveablePositionElement>()) {
        // The first marker found for a category wins, and a second call leaves known elements
        // alone.
        if (!HasElement(marker->category)) {
            elements[marker->category] = marker->GetNode().Require<SpriteRenderer>();
            GiveStaticBody(marker->GetNode());
        }
    }
}

void Doll::Build(const core::DollData& record) {
    DollEditorManager& editor = Editor();
    SetSkinColor(record.skinColor);
    for (const auto& [category, element] : elements) {
        // Each element is emptied first, so a category that the record does not mention keeps
        // nothing of the former look.
        editor.ChangeSprite(*element, {});
        element->SetColor(engine::Color::WHITE);
    }
    // By index, since the dressing rules may add to the list.
    for (std::size_t i = 0; i < record.features.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // The size is read anew on each pass, so features appended meanwhile are put on too: a
        // list of three that gains one during the loop runs up to index 3.
        editor.SelectItem(record.features[i].category, record.features[i].id, false, false);
    }
}

// Answers null for a category without an element, so callers must check.
Doll::Element Doll::GetElementByCategory(std::string_view category) const {
    const auto found = elements.find(category);
    DebugLog::LogFormat("GetElementByCategory [{0}] {1}", category, found != elements.end());
    return found == elements.end() ? nullptr : found->second;
}

Ref<Node> Doll::ParentFor(const core::FeatureCategory& category) const {
    switch (category.parent) {
        case core::FeatureCategoryParent::Head:
            return &head->GetNode();
        case core::FeatureCategoryParent::LegElements:
            return legElements;
        case core::FeatureCategoryParent::Pet:
            return pet;
        // Categories with another parent value hang from the body.
        default:
            return &body->GetNode();
    }
}

bool Doll::CheckHasCorrectElement(const core::FeatureCategory& category, bool remove) {
    const auto found = elements.find(category.id);
    if (found == elements.end()) {
        return false;
    }
    Node& node = found->second->GetNode();
    if (!remove) {
        // Done before the parent is checked, so a misplaced element gets its depth as well.
        node.SetLocalZ(category.positionZ);
    }
    const Ref<Node> expected = ParentFor(category);
    // One node in between is allowed: both head > element and head > holder > element pass for a
    // category of the head.
    if (node.Parent() == expected || node.Parent()->Parent() == expected) {
        return true;
    }
    if (remove) {
        // The node is hidden, not destroyed. With its entry gone, HasElement answers false and
        // CreateElement can make a new one in the right place.
        node.SetActive(false);
        elements.erase(found);
    }
    return false;
}

// Replaces the map's entry if there is one but leaves the old node as it is, so check HasElement
// first.
void Doll::CreateElement(const core::FeatureCategory& category) {
    DebugLog::Log("CreateElement " + category.id);
    const Ref<Node> parent = ParentFor(category);
    const Ref<Node> node = Node::Create("Element_" + category.id, parent);
    // A new element stays inactive here; showing it is up to others.
    node->SetActive(false);
    node->SetLocalZ(category.positionZ);
    elements[category.id] = node->Add<SpriteRenderer>();
    // The marker carries the id by which Init recognises an element.
    node->Add<SaveablePositionElement>()->category = category.id;
    node->Add<engine::OutlineCollider>();
    GiveStaticBody(*node);

    // Only the direct parent is asked. The two settings are independent, so an element can be put
    // on both lists.
    if (const auto swell = parent->Get<SwellOnClick>()) {
        if (category.notDeformable) {
            swell->AddDontSwellObject(node);
        }
        if (category.hideOnDeform) {
            swell->AddHideOnSwellObject(node);
        }
    }
}

void Doll::SetSkinColor(engine::Color color) {
    // Remembered besides being applied, as GetElementColor answers from here for the skin.
    _skinColor = color;
    for (const Element& part : {head, body, leftHand, rightHand, leftLeg, rightLeg}) {
        part->SetColor(color);
    }
}

engine::Color Doll::GetElementColor(std::string_view category) const {
    // A test of the prefix, so an id such as "01a" gets the skin colour too.
    if (IsSkin(category)) {
        return _skinColor;
    }
    const auto found = elements.find(category);
    return found == elements.end() ? engine::Color::WHITE : found->second->Color();
}

void Doll::SetElementColor(std::string_view category, engine::Color color) {
    // Looks in the map alone: the tint of the body parts goes through SetSkinColor, and an unknown
    // category is ignored.
    if (const auto found = elements.find(category); found != elements.end()) {
        found->second->SetColor(color);
    }
}

// This and the setters below switch fixed parts, which are not in the map; Build does not call
// them itself.
void Doll::SetActiveLeftHand(bool active) {
    leftHand->SetActive(active);
}

void Doll::SetActiveRightHand(bool active) {
    rightHand->SetActive(active);
}

void Doll::SetActiveLeftLeg(bool active) {
    leftLeg->SetActive(active);
}

void Doll::SetActiveRightLeg(bool active) {
    rightLeg->SetActive(active);
}

void Doll::SetActiveBra(bool active) {
    bra->SetActive(active);
}

void Doll::SetActivePanties(bool active) {
    panties->SetActive(active);
}

}  // namespace dressup
