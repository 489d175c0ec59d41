#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// Makes its node's rectangle take the pointer under a canvas, with nothing drawn there. Alone it is an invisible
// blocker, or the hit for a handler on this node or above. The controls derive from it.
//
// Layout: "padding" (one number or [left, top, right, bottom]) widens the area; "area": false switches it off, which
// leaves only what lies below the node to be hit.
class HitArea : public Component {
public:
    void SetPadding(Insets value) { padding = value; }

    bool Contains(Vec2 screenPoint) const;

protected:
    void Configure(Settings& settings) override;
    // Widens the area by this share of its size.
    void SetSlack(float value) { slack = value; }

private:
    Insets padding;
    float slack = 0;
    bool hasArea = true;
};

}  // namespace engine
