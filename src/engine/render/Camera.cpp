/*
 * Maps between world units, screen pixels and picture pixels for an orthographic view, and keeps
 * track of which camera is the main one. That choice is one reference shared by all cameras:
 * MakeMain overwrites it, and Main checks on each call that its camera is still enabled and
 * active. Every mapping puts the node's position at the centre and fits twice "size" into the
 * height.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Settings.h"

namespace engine {
namespace {

Ref<Camera> mainCamera;

}  // namespace

ENGINE_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    return mainCamera && mainCamera->Enabled() && mainCamera->GetNode().ActiveInHierarchy() ? mainCamera : nullptr;
}

void Camera::MakeMain() {
    // Keeps the mark, so this camera takes the role again each time it is enabled.
    main = true;
    mainCamera = this;
}

void Camera::Configure(Settings& settings) {
    settings.Read("main", main);
    settings.Read("size", size);
    settings.Read("background", background);
    if (std::vector<int> layers; settings.Read("layers", layers)) {
        // A given list replaces the default of all layers: [0, 3] gives the mask 9, and an empty
        // list sees nothing.
        layerMask = 0;
        for (const int layer : layers) {
            if (layer < 0 || layer >= LAYER_COUNT) {
                throw DataError("layers", "a layer is a number from 0 to 31");
            }
            layerMask |= 1U << layer;
        }
    }
}

// The rest of the layout may want the main camera before anything is enabled.
void Camera::OnBind() {
    // Takes the role only if no working main camera holds it, whereas OnEnable takes it
    // regardless.
    if (main && !Main()) {
        MakeMain();
    }
}

void Camera::OnEnable() {
    if (main) {
        MakeMain();
    }
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Rect Camera::VisibleRect() const {
    return Rect::FromCenter(Vec2(GetNode().Position()), Vec2(Aspect(), 1) * (2 * size));
}

Affine Camera::WorldToPixels(Vec2 pictureSize) const {
    // With size 5 and a picture 1000 pixels high, a unit is 100 pixels. A size of zero or less
    // collapses the view to a point rather than dividing by zero.
    const float pixelsPerUnit = size > 0 ? pictureSize.y / (2 * size) : 0;
    return Affine::Compose(pictureSize / 2.0F - Vec2(GetNode().Position()) * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return WorldToPixels(Screen::Size()).Point(point);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return Vec2(GetNode().Position()) + (point - Screen::Size() / 2.0F) * (2 * size / Screen::Size().y);
}

Picture Camera::Render(int width, int height) const {
    return Renderer::DrawPicture(*this, width, height);
}

}  // namespace engine
