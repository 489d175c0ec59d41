#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

Vec2 Canvas::Size() {
    return {Screen::Size().x * HEIGHT / Screen::Size().y, HEIGHT};
}

float Canvas::ScaleFactor() {
    return Screen::Size().y / HEIGHT;
}

void Canvas::FitAll() {
    for (const Ref<Canvas>& canvas : Scene::FindAll<Canvas>()) {
        canvas->Fit();
    }
}

// The hooks of the nodes below run before this component's own, and they measure themselves against the canvas.
void Canvas::Configure(Settings& /*settings*/) {
    Fit();
}

void Canvas::OnBind() {
    Fit();
}

void Canvas::Fit() {
    Node& root = GetNode();
    root.SetAnchors(Vec2(0.5F), Vec2(0.5F));
    root.SetPivot(Vec2(0.5F));
    root.SetSizeDelta(Size());
    root.SetLocalScale(ScaleFactor());
    root.SetLocalPosition(Screen::Size() / 2.0F);
}

}  // namespace engine
