/*
 * Watches an element's picture and writes changes of its place, and of its layers' places, into
 * the records obtained from the editor. OnUpdate checks at intervals: a new picture just sets the
 * baseline, and later checks compare against that and store what differs. Nothing is compared
 * while a swell or a drag is in progress. Apart from this, a click passes the picture's name to
 * the editor.
 */
#include "dressup/doll/SaveablePositionElement.h"

#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/FeatureCategory.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemNames.h"
#include "core/windows/InfoWindowHandler.h"
#include "dressup/doll/DragableAndReturnable.h"
#include "dressup/doll/SwellOnClick.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/async/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Settings.h"

namespace dressup {

using core::DebugLog;
using core::Game;
using engine::Vec3;

ENGINE_COMPONENT(SaveablePositionElement);

namespace {

constexpr float SMALLEST_MOVE = 0.01F;
constexpr float SMALLEST_CHILD_MOVE = 1e-5F;

}  // namespace

void SaveablePositionElement::Configure(engine::Settings& settings) {
    settings.Read("category", category);
    settings.Read("playPopOnClick", playPopOnClick);
}

void SaveablePositionElement::OnBind() {
    spriteRenderer = Require<engine::SpriteRenderer>();
}

void SaveablePositionElement::OnStart() {
    // Looked up once, so the category must be set by now. Doll::CreateElement sets it right after
    // adding this component.
    cashiedFeatureCategory = Editor().GetFeatureCategory(category);
}

void SaveablePositionElement::OnPointerClick(const engine::PointerEvent& /*event*/) {
    // The game is also frozen while a SlidingPanel moves, so clicks are dropped then too.
    if (Game().openedWindow || Game().Frozen() || Game().infoWindowHandler->IsShowing()) {
        return;
    }
    DebugLog::Log("OnMouseDown2 " + Name());
    const engine::Sprite picture = spriteRenderer->GetSprite();
    Editor().OnElementClick(picture ? picture.Name() : "", playPopOnClick);
}

void SaveablePositionElement::OnUpdate() {
    if (engine::Time::SinceStart() < LastCheckTime + CheckModifiedInterval) {
        return;
    }
    // Set before the tests below, so a check skipped for them waits a full interval as well.
    LastCheckTime = engine::Time::SinceStart();
    if (!spriteRenderer->GetSprite() || IsDisplaced()) {
        return;
    }
    // A new picture may come with a new place, which must become the baseline and not count as a
    // change.
    if (spriteRenderer->GetSprite().Name() != spriteName) {
        RememberPicture();
    } else {
        StoreOwnPosition();
        StoreChildPositions();
    }
}

// A squash or a drag moves things for a moment only, and must not reach the catalogue.
bool SaveablePositionElement::IsDisplaced() const {
    // Starts at this node and climbs to the root, since a swell on a holder affects what hangs
    // below it.
    for (engine::Ref<engine::Node> holder = &GetNode(); holder; holder = holder->Parent()) {
        if (const auto swell = holder->Get<SwellOnClick>(); swell && swell->AnimationInProgress()) {
            return true;
        }
    }
    // Anything being dragged counts, even if it is unrelated to this element.
    return DragableAndReturnable::Count() > 0;
}

void SaveablePositionElement::RememberPicture() {
    spriteName = spriteRenderer->GetSprite().Name();
    const Vec3 position = GetNode().LocalPosition();
    CashiedOffsetX = position.x;
    CashiedOffsetY = position.y;
    CashiedOffsetZ = position.z;
    // The lookup leaves out the variation, so the variations of a picture share one record.
    cashiedFeatureItem = Editor().GetFeatureItem(core::WithoutVariation(spriteName));

    cashiedChildren.clear();
    // Without an item no children are kept, and StoreChildPositions relies on that when it uses
    // the item unchecked.
    const std::size_t layers = cashiedFeatureItem ? cashiedFeatureItem->additionalItems.size() : 0;
    for (const auto& child : GetNode().GetAllInChildren<engine::SpriteRenderer>(false)) {
        // With two additional items and four child renderers, only the first two are watched.
        if (child != spriteRenderer && cashiedChildren.size() < layers) {
            cashiedChildren.push_back({child, child->GetNode().LocalPosition()});
        }
    }
}

void SaveablePositionElement::StoreOwnPosition() {
    const Vec3 position = GetNode().LocalPosition();
    // Stores the new depth and compares the old one with it, without tolerance. Depth goes to the
    // category, and so applies to more than this picture, while x and y go to the item.
    if (std::exchange(CashiedOffsetZ, position.z) != position.z && cashiedFeatureCategory) {
        cashiedFeatureCategory->positionZ = position.z;
    }
    // Compared with the last stored place, so small steps add up: 0.006 is ignored, but another
    // 0.006 makes 0.012 and is stored.
    if (std::max(std::abs(position.x - CashiedOffsetX), std::abs(position.y - CashiedOffsetY)) <= SMALLEST_MOVE) {
        return;
    }
    CashiedOffsetX = position.x;
    CashiedOffsetY = position.y;
    if (cashiedFeatureItem) {
        cashiedFeatureItem->offsetX = position.x;
        cashiedFeatureItem->offsetY = position.y;
    }
    DebugLog::Log("modified " + spriteName);
}

void SaveablePositionElement::StoreChildPositions() {
    for (auto& [child, offset] : cashiedChildren) {
        if (!child || engine::Distance(child->GetNode().LocalPosition(), offset) < SMALLEST_CHILD_MOVE) {
            continue;
        }
        // Updates the cached entry itself, so the next check starts from here.
        offset = child->GetNode().LocalPosition();
        for (core::FeatureItem& layer : cashiedFeatureItem->additionalItems) {
            // Layers are matched by picture name, not by position in the list, so those that share
            // a name all get this place.
            if (layer.name == child->GetSprite().Name()) {
                layer.offsetX = offset.x;
                layer.offsetY = offset.y;
                layer.additionZ = offset.z;
            }
        }
    }
}

}  // namespace dressup
