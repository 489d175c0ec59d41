#pragma once

#include "core/records/FeatureItem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string>

namespace dressup {

// Renders the small pictures that the item strips show: an item in its own colours, with all its layers.
class MiniatureMaker {
public:
    static constexpr float MINIATURE_SIZE = 120;
    static constexpr int MINIATURE_LAYER = 9;

    using PictureLookup = std::function<engine::Sprite(const std::string& name)>;

    // The camera sees MINIATURE_LAYER alone, over a clear background.
    MiniatureMaker(engine::Ref<engine::Camera> camera, PictureLookup findPicture)
        : camera(std::move(camera)), findPicture(std::move(findPicture)) {}

    // One file for each variation, or else one for the item.
    void GenerateMiniatures(const core::FeatureItemList& list, const std::string& dirName) const;

    // Writes dirName/fileName_mini.png, no longer than the size on either side: one of a pair that lies apart, and a
    // pale drawing with an outline (MiniatureFinish.h). A picture that is small, untinted and
    // alone needs none.
    void CreateMiniature(const engine::Sprite& picture, float miniatureSize, const std::string& dirName,
                         const std::string& fileName, engine::Color color,
                         const std::vector<core::FeatureItem>& children, bool jpg) const;

private:
    void AddChildLayer(engine::Node& group, const core::FeatureItem& child, engine::Color ownerColor) const;
    engine::Picture Photograph(engine::Node& group, const engine::Rect& bounds) const;

    engine::Ref<engine::Camera> camera;
    PictureLookup findPicture;
};

}  // namespace dressup
