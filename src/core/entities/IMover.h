#pragma once

#include "engine/data/Math.h"

namespace core {

// Moves a dragged tool. Positions are in the world.
class IMover {
public:
    virtual ~IMover() = default;

    IMover& GetIMover() { return *this; }

    virtual void OnBeginDrag(engine::Vec3 position) = 0;
    virtual void OnDrag(engine::Vec3 position) = 0;
    virtual void OnEndDrag(engine::Vec3 position) = 0;
};

}  // namespace core
