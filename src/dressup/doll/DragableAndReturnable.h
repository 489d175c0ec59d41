#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace dressup {

// Lets the player pick up something in the world, such as the doll, which snaps back when it is let go.
//
// Layout: "shadow" (the name of a node within this one's parent), "dragSounds".
class DragableAndReturnable final : public engine::Component,
                                    public engine::IBeginDragHandler,
                                    public engine::IDragHandler,
                                    public engine::IEndDragHandler {
public:
    // What is being dragged right now.
    static int Count();
    static bool DragsContain(const DragableAndReturnable* dragable);

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnStart() override;
    void OnDisable() override { Return(); }

    void MoveTo(engine::Vec3 position);
    void Return();

    static inline std::vector<const DragableAndReturnable*> drags;

    bool _dragging = false;
    engine::Vec2 startDragPosition;
    engine::Vec3 startDragDollPosition;
    std::string shadowName;
    engine::Ref<engine::Node> shadow;
    std::vector<engine::AudioClip> dragSounds;
    float shadowOffsetX = 0;
};

}  // namespace dressup
