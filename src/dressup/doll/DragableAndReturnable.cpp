/*
 * Moves a node, and its shadow if it has one, along with the pointer and puts it back when the
 * drag ends or the component is disabled. All instances share one list of the drags in progress,
 * which other code can query to learn whether something is out of place. An instance enters the
 * list when its drag begins and leaves it in Return.
 */
#include "dressup/doll/DragableAndReturnable.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "engine/data/Lists.h"
#include "engine/render/Camera.h"
#include "engine/scene/Settings.h"

namespace dressup {

using core::Game;

ENGINE_COMPONENT(DragableAndReturnable);

int DragableAndReturnable::Count() {
    return static_cast<int>(drags.size());
}

bool DragableAndReturnable::DragsContain(const DragableAndReturnable* dragable) {
    return engine::Holds(drags, dragable);
}

void DragableAndReturnable::Configure(engine::Settings& settings) {
    settings.Read("shadow", shadowName);
    settings.Read("dragSounds", dragSounds);
}

void DragableAndReturnable::OnBind() {
    if (!shadowName.empty()) {
        shadow = GetNode().Parent()->Require(shadowName);
    }
}

// By now the game configuration has put everything in its place.
void DragableAndReturnable::OnStart() {
    // Taken once, and used as both the origin and the end of each later drag.
    startDragDollPosition = GetNode().Position();
    if (shadow) {
        // With the node at x 5 and the shadow at 4 this is 1, so moving the node to 7 puts the
        // shadow at 6.
        shadowOffsetX = startDragDollPosition.x - shadow->Position().x;
    }
}

void DragableAndReturnable::OnBeginDrag(const engine::PointerEvent& event) {
    // A second begin during a drag is ignored, which keeps this instance in the list just once.
    if (std::exchange(_dragging, true)) {
        return;
    }
    drags.push_back(this);
    core::DebugLog::Log("OnBeginDrag " + Name());
    startDragPosition = event.position;
    if (!dragSounds.empty()) {
        Game().audioManager->playRandomSound(dragSounds);
    }
}

void DragableAndReturnable::OnDrag(const engine::PointerEvent& event) {
    if (_dragging) {
        const engine::Camera& camera = *Game().mainCamera;
        // Measured from the start of the drag, not from the last event, so rounding errors do not
        // add up.
        const engine::Vec2 moved = camera.ScreenToWorld(event.position) - camera.ScreenToWorld(startDragPosition);
        MoveTo(startDragDollPosition + engine::Vec3(moved, 0));
    }
}

void DragableAndReturnable::OnEndDrag(const engine::PointerEvent& /*event*/) {
    // If disabling has already ended the drag, a late event plays no sound.
    if (_dragging) {
        Return();
        Game().audioManager->PlayDollReturned();
    }
}

void DragableAndReturnable::MoveTo(engine::Vec3 position) {
    GetNode().SetPosition(position);
    if (shadow) {
        shadow->SetPosition(engine::Vec2(position.x - shadowOffsetX, shadow->Position().y));
        // The shadow shows at the resting height or above, and hides below it.
        shadow->SetActive(position.y >= startDragDollPosition.y);
    }
}

void DragableAndReturnable::Return() {
    // Erasing does nothing if the instance is not listed, so OnDisable may call this at any time.
    std::erase(drags, this);
    if (std::exchange(_dragging, false)) {
        MoveTo(startDragDollPosition);
    }
}

}  // namespace dressup
