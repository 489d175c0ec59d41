#pragma once

#include <functional>

#include "engine/render/Picture.h"

namespace engine {

class Camera;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    double cpuMilliseconds = 0;  // Walking the scene, preparing pictures and batching, without GL's own work.
};

// Draws the scene: the world through the main camera, then every Canvas over it. The main loop calls these with its
// OpenGL ES 3 context current. Drawing changes nothing in the scene, so any number of frames may go undrawn.
class Renderer {
public:
    // Throws std::runtime_error if the context cannot run our shaders.
    static void Open();
    // Call while the context still lives. Sprites and textures stay valid, and show again after the next Open.
    static void Close();
    static bool IsOpen();
    // Called when something is to be drawn while the renderer is closed, so that a context can be made on demand.
    static void SetOpener(std::function<void()> open);

    // Draws into the play area of the window, given in pixels from its bottom left, and paints the bars around it.
    // The size of `viewport` is that of Screen.
    static FrameStats DrawFrame(const PixelRect& viewport);
    // Waits until GL has drawn everything.
    static void Finish();

    // What was last drawn in that part of the window, opaque. Call it before the buffers are swapped.
    static Picture ReadScreen(const PixelRect& area);

    // See Camera::Render.
    static Picture DrawPicture(const Camera& camera, int width, int height);
};

}  // namespace engine
