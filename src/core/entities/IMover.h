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
    // Not dropped when the press was taken away: the tool goes back and strikes nothing there.
    virtual void OnEndDrag(engine::Vec3 position, bool dropped) = 0;
};

}  // namespace core
