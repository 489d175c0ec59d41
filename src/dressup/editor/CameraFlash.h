#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animation;
}  // namespace engine

namespace dressup {

// The flash and the click of a photo. The flash is the clip of the Animation on the same node.
class CameraFlash final : public engine::Component {
public:
    void Show();
    void Hide() { SetActive(false); }

private:
    void OnBind() override;

    engine::Ref<engine::Animation> flashAnimation;
    engine::RoutineHandle hiding;
};

}  // namespace dressup
