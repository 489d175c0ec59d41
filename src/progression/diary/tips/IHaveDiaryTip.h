#pragma once

#include <typeinfo>

#include "engine/input/Pointer.h"

namespace progression {

// Something in the diary's window that explains itself with a tip when it is tapped.
class IHaveDiaryTip {
public:
    virtual ~IHaveDiaryTip() = default;

    // The class of the tip.
    virtual const std::type_info& DiaryTipType() const = 0;
    // The tip points at the spot of this rectangle that is nearest to the finger.
    virtual engine::Ref<engine::Node> TipRectTransformArea() const = 0;
    virtual engine::Ref<engine::Node> SpawnLayer() const = 0;

    void OnClick(const engine::PointerEvent& event);
    engine::Vec2 GetLocalSpawnPoint(const engine::PointerEvent& event) const;

protected:
    // The "tipLayer" of the window in which the element lies.
    static engine::Ref<engine::Node> TipLayerOver(const engine::Node& element);
};

}  // namespace progression
