#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}  // namespace engine

namespace dressup {

class DollPlace;

// The doll in her box on the shelf. It shows her picture in the image "portrait" and hands the pointer to her place.
//
// Layout: "draggable". While that is false, a drag scrolls the cabinet.
class DollPreview final : public engine::Component,
                          public engine::IPointerFilter,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerClickHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    engine::Sprite GetSprite() const;
    void SetSprite(engine::Sprite sprite);
    void Prepare() const;
    void SetVisibility(bool visibility);
    bool Dragging() const { return _dragging; }

    bool Takes(engine::PointerRole role) const override { return role != engine::PointerRole::Drag || _draggable; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;

    engine::Ref<DollPlace> parent;
    engine::Ref<engine::Image> image;
    engine::Vec2 startDragPosition;
    engine::Vec3 startDragDollPosition;
    bool _dragging = false;
    bool _draggable = false;
};

}  // namespace dressup
