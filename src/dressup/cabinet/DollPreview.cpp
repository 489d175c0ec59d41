/*
 * Shows the doll's picture and passes pointer events on to the DollPlace above it, which tells
 * taps from long presses. Its dragging flag keeps presses and clicks from reaching the place
 * during a drag.
 */
#include "dressup/cabinet/DollPreview.h"

#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "dressup/cabinet/CabinetManager.h"
#include "dressup/cabinet/DollPlace.h"
#include "engine/render/Painter.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"

namespace dressup {

using core::DebugLog;
using core::Game;
using engine::PointerEvent;

ENGINE_COMPONENT(DollPreview);

void DollPreview::Configure(engine::Settings& settings) {
    settings.Read("draggable", _draggable);
}

void DollPreview::OnBind() {
    parent = GetNode().GetInParents<DollPlace>();
    image = Require<engine::Image>("portrait");
}

engine::Sprite DollPreview::GetSprite() const {
    return image->GetSprite();
}

void DollPreview::SetSprite(engine::Sprite sprite) {
    image->SetSprite(std::move(sprite));
}

void DollPreview::Prepare() const {
    engine::Painter::Expect(GetSprite(), image->GetNode().WorldRect().Size());
}

void DollPreview::SetVisibility(bool visibility) {
    // Without effect until OnBind has found the image.
    if (image) {
        image->SetEnabled(visibility);
    }
}

void DollPreview::OnPointerDown(const PointerEvent& /*event*/) {
    if (!Game().Frozen() && !_dragging) {
        // Raised before the press is passed on, so that a delete button still showing from an
        // earlier press is hidden before this one is timed.
        Game().cabinetManager->OnClick.Raise(this);
        parent->OnDollPointerDown();
    }
}

void DollPreview::OnPointerUp(const PointerEvent& /*event*/) {
    // Passed on even under the input lock: a press that began before the lock would otherwise
    // count as held, and OnUpdate would offer to delete the doll.
    parent->OnDollPointerUp();
}

void DollPreview::OnPointerExit(const PointerEvent& /*event*/) {
    parent->OnDollPointerExit();
}

void DollPreview::OnPointerClick(const PointerEvent& /*event*/) {
    DebugLog::Log("OnPointerClick1");
    if (Game().Frozen()) {
        return;
    }
    DebugLog::Log("OnPointerClick2");
    if (_dragging) {
        return;
    }
    DebugLog::Log("OnPointerClick3");
    parent->OnDollClick();
}

void DollPreview::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    startDragPosition = event.position;
    startDragDollPosition = GetNode().Position();
    parent->GetNode().SetAsLastSibling();
}

void DollPreview::OnDrag(const PointerEvent& event) {
    // Keeps the doll at the same distance from the pointer. A doll at (100, 50) gripped at (110,
    // 60) stands at (140, 50) once the pointer is at (150, 60).
    GetNode().SetPosition(engine::Vec2(startDragDollPosition) + event.position - startDragPosition);
}

void DollPreview::OnEndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
    // Wherever it is let go, the doll returns to where the drag began.
    GetNode().SetPosition(startDragDollPosition);
}

}  // namespace dressup
