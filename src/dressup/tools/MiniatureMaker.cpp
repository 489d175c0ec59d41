/*
 * Builds a throwaway group of sprite nodes for an item, photographs it and writes the finished
 * picture to disk. GenerateMiniatures picks the names and looks up their pictures, and
 * CreateMiniature does the work for one of them: it stacks the layers, measures what they draw,
 * renders them with the shared camera, and passes the photograph through the steps of
 * MiniatureFinish.h. The bounds tie these steps together, since they decide whether a miniature is
 * needed, where the group is moved and how large the render is. The group is destroyed at the end
 * of each pass.
 */
#include "dressup/tools/MiniatureMaker.h"

#include "core/logging/DebugLog.h"
#include "core/records/ItemNames.h"
#include "dressup/tools/MiniatureFinish.h"
#include "engine/data/Files.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace dressup {

namespace {

using core::DebugLog;
using core::FeatureItemColoring;
using engine::Node;
using engine::Sprite;

// An empty parent makes the node the root of a group. The layer has to be set on each node,
// because the camera sees no other.
Node& AddLayer(engine::Ref<Node> parent, const Sprite& picture, engine::Color color) {
    Node& node = *Node::Create("miniature", std::move(parent));
    node.SetLayer(MiniatureMaker::MINIATURE_LAYER);
    const auto renderer = node.Add<engine::SpriteRenderer>();
    renderer->SetSprite(picture);
    renderer->SetColor(color);
    return node;
}

// What is drawn counts, not the canvas, which for a doll's layer is the whole doll.
engine::Rect DrawnBounds(const Node& group) {
    engine::Rect bounds = group.Get<engine::SpriteRenderer>()->DrawnBounds();
    for (const auto& layer : group.GetAllInChildren<engine::SpriteRenderer>()) {
        bounds = bounds.Union(layer->DrawnBounds());
    }
    return bounds;
}

engine::Vec2 PixelSize(const engine::Rect& bounds) {
    // Float error must not cost an extra pixel row: 120.004 less the tolerance rounds up to 120,
    // where it would give 121 without it. A real fraction such as 120.5 still gives 121.
    constexpr float ROUNDING_TOLERANCE = 0.01F;
    const engine::Vec2 size = bounds.Size() * Sprite::DEFAULT_PIXELS_PER_UNIT - ROUNDING_TOLERANCE;
    return {std::max(std::ceil(size.x), 1.0F), std::max(std::ceil(size.y), 1.0F)};
}

// Scales by the longer side and never enlarges. At size 120, a picture of 400 x 100 becomes 120 x
// 30. The sides are cut to whole pixels, so the 3 of a 1000 x 3 strip would come to 0, hence the
// lower limit of 1.
engine::Picture Shrunk(const engine::Picture& picture, float size) {
    const auto longer = static_cast<float>(std::max(picture.Width(), picture.Height()));
    if (longer <= size) {
        return picture;
    }
    const auto side = [=](int pixels) {
        return std::max(static_cast<int>(static_cast<float>(pixels) * size / longer), 1);
    };
    return picture.Resampled(side(picture.Width()), side(picture.Height()));
}

// A part much smaller than the miniature keeps a margin around it, so that its tile does not blow it up into a blur.
// The outline stays within the size, so a pale miniature is shrunk a little further.
engine::Picture Finished(const engine::Picture& photograph, float size) {
    constexpr int OUTLINE_WIDTH = 3;
    const engine::PixelRect part = ShownPart(photograph);
    // With size 120 the least side is 60. A part of 20 x 40 is then cropped as 60 x 60, starting
    // 20 pixels left of it and 10 below, so the crop may reach past the photograph's edges.
    const int least = static_cast<int>(size) / 2;
    const int width = std::max(part.width, least);
    const int height = std::max(part.height, least);
    const engine::Picture shown =
        photograph.Cropped({part.x - (width - part.width) / 2, part.y - (height - part.height) / 2, width, height});
    if (!IsPale(shown)) {
        return Shrunk(shown, size);
    }
    // At size 120 the drawing is shrunk to 114, and the rim of 3 on either side brings it back to
    // 120.
    return Outlined(Shrunk(shown, size - 2 * OUTLINE_WIDTH), OUTLINE_WIDTH);
}

}  // namespace

void MiniatureMaker::GenerateMiniatures(const core::FeatureItemList& list, const std::string& dirName) const {
    for (const auto& item : list.items) {
        if (item->dontGenerateMiniature) {
            continue;
        }
        const auto create = [&](const std::string& name) {
            const Sprite picture = findPicture(name);
            DebugLog::LogFormat("item count {0} sprite {1} size: {2} x {3}", list.items.size(), picture.Name(),
                                picture.Size().x, picture.Size().y);
            CreateMiniature(picture, MINIATURE_SIZE, dirName, name, item->color, item->additionalItems, false);
        };
        // An item with variations gets no file under its plain name here; that name is used only
        // when the list is empty.
        for (const std::string& variation : item->variations) {
            const std::string name = core::WithVariation(item->name, variation);
            DebugLog::Log("CreateMiniature for variation " + name);
            create(name);
        }
        if (item->variations.empty()) {
            create(item->name);
        }
    }
}

void MiniatureMaker::CreateMiniature(const Sprite& picture, float miniatureSize, const std::string& dirName,
                                     const std::string& fileName, engine::Color color,
                                     const std::vector<core::FeatureItem>& children, bool jpg) const {
    if (!picture) {
        engine::LogError("There is no picture to make the miniature of {} from", fileName);
        return;
    }
    Node& group = AddLayer({}, picture, color);
    for (const core::FeatureItem& child : children) {
        AddChildLayer(group, child, color);
    }
    // Measure only after the children are attached, since a layer may reach beyond the main
    // picture.
    const engine::Rect bounds = DrawnBounds(group);
    const engine::Vec2 size = PixelSize(bounds);
    // Each of the three conditions is needed: a tint or an extra layer calls for a render even
    // when the picture is tiny. Children that AddChildLayer passed over do not count, and a side
    // of exactly the miniature size is not small.
    if (std::max(size.x, size.y) < miniatureSize && color == engine::Color() && group.ChildCount() == 0) {
        DebugLog::Log(picture.Name() + " is too small, doesn't need a miniature");
    } else {
        const engine::Picture miniature = Finished(Photograph(group, bounds), miniatureSize);
        engine::Files::Replace(engine::Files::Join(dirName, core::MiniatureName(fileName) + ".png"),
                               jpg ? miniature.EncodeJpeg() : miniature.EncodePng(),
                               engine::Files::Durability::Disposable);
    }
    // This has to run on both branches. A group left behind would still be on the miniature layer
    // and could turn up in the next photograph.
    group.Destroy();
}

void MiniatureMaker::AddChildLayer(Node& group, const core::FeatureItem& child, engine::Color ownerColor) const {
    // Layers in the skin's colour are left out without a lookup, and so is a layer whose picture
    // is not found. Neither stops the rest of the miniature.
    const Sprite picture = child.coloring == FeatureItemColoring::Skin ? Sprite() : findPicture(child.name);
    if (!picture) {
        return;
    }
    // A standard layer is tinted along with its owner; the others keep their own colour.
    Node& layer = AddLayer(&group, picture, child.coloring == FeatureItemColoring::Standart ? ownerColor : child.color);
    layer.SetLocalPosition(engine::Vec3(child.offsetX, child.offsetY, child.additionZ));
    DebugLog::LogFormat("subitem sprite {0} size: {1} x {2} [{3}, {4}]", picture.Name(), picture.Size().x,
                        picture.Size().y, child.offsetX, child.offsetY);
}

engine::Picture MiniatureMaker::Photograph(Node& group, const engine::Rect& bounds) const {
    const engine::Vec2 size = PixelSize(bounds);
    // The group goes to the camera, not the camera to the group. The shift centres the drawing
    // only if the bounds were measured with the group at the origin, so don't move it between
    // DrawnBounds and this call.
    group.SetPosition(engine::Vec2(camera->GetNode().Position()) - bounds.Center());
    // The orthographic size is half the visible height in world units, so the pixel height is
    // turned into units and halved. One sprite pixel then falls on one rendered pixel at the
    // default density.
    camera->SetOrthographicSize(size.y / Sprite::DEFAULT_PIXELS_PER_UNIT / 2);
    return camera->Render(static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace dressup
