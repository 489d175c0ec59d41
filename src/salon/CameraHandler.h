#pragma once

#include "engine/render/Camera.h"
#include "salon/Types.h"

namespace salon {

// Shows the world through the salon's camera for as long as it lives, and lends that camera to the drags.
class CameraHandler {
public:
    static inline Ref<engine::Camera> Camera;

    explicit CameraHandler(const Ref<engine::Camera>& camera) {
        Camera = camera;
        camera->MakeMain();
    }
    ~CameraHandler() {
        if (engine::Camera* restored = previous.Get()) {
            restored->MakeMain();
        }
    }
    CameraHandler(const CameraHandler&) = delete;
    CameraHandler& operator=(const CameraHandler&) = delete;

private:
    Ref<engine::Camera> previous = engine::Camera::Main();
};

}  // namespace salon
