#pragma once

#include "engine/render/Drawable.h"

#include <vector>

namespace engine {

class Camera;

// What the scene shows at this moment, in drawing order. Good until the scene next changes.
class SceneWalk {
public:
    explicit SceneWalk(Vec2 targetSize);

    void PaintWorld(const Camera& camera, Painter& painter) const;
    void PaintCanvases(Painter& painter) const;

private:
    struct WorldItem {
        const Drawable* drawable;
        float z;
        std::size_t hierarchyOrder;
    };

    void Collect(const Node& node);
    static void PaintInterface(const Node& node, Appearance appearance, Painter& painter);

    Appearance wholeTarget;
    std::vector<WorldItem> world;
    std::vector<const Node*> canvases;
};

}  // namespace engine
