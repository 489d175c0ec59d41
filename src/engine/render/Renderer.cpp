/*
 * Draws whole frames and single camera pictures through one shared pipeline. Both paths walk the
 * scene once, paint it into the batcher, repeat that while the painter asks for it, arrange the
 * batches, hand them to the device and then end the atlas's frame. The pipeline is made by Open,
 * or on demand through the stored opener.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/gpu/Atlas.h"
#include "engine/render/gpu/Device.h"

#include <GLES3/gl3.h>

#include <chrono>

namespace engine {
namespace {

constexpr Color BARS = Color::FromBytes(0x4A, 0x22, 0x48);

// DrawFrame and DrawPicture unpack this by position, so the order of the fields matters. It also
// makes the device the last to be destroyed.
struct Pipeline {
    Device device;
    Atlas atlas;
    Batcher batcher;
};

std::unique_ptr<Pipeline> pipeline;
std::function<void()> opener;

// The opener is expected to call Open. The second check catches an opener that left the pipeline
// closed, or none at all.
Pipeline& OpenPipeline() {
    if (!pipeline && opener) {
        opener();
    }
    if (!pipeline) {
        throw std::logic_error("The renderer is not open.");
    }
    return *pipeline;
}

}  // namespace

void Renderer::Open() {
    // Destroys the old pipeline before the new one is built, so the two never exist together. If
    // building throws, the renderer stays closed.
    pipeline.reset();
    pipeline = std::make_unique<Pipeline>();
}

void Renderer::Close() {
    pipeline.reset();
}

void Renderer::SetOpener(std::function<void()> open) {
    opener = std::move(open);
}

bool Renderer::IsOpen() {
    return pipeline != nullptr;
}

FrameStats Renderer::DrawFrame(const PixelRect& viewport) {
    auto& [device, atlas, batcher] = OpenPipeline();
    const auto start = std::chrono::steady_clock::now();
    const Vec2 size(viewport.width, viewport.height);
    const Ref<Camera> camera = Camera::Main();
    const Color background = camera ? camera->Background().WithAlpha(1) : BARS;
    const bool letterboxed = viewport.x > 0 || viewport.y > 0;

    const SceneWalk scene(size);
    Painter painter(atlas, batcher, size);
    do {
        // Each pass paints everything again, so what the last pass batched must go or it would be
        // drawn twice.
        batcher.Clear();
        if (letterboxed) {
            painter.FillTarget(background);
        }
        if (camera) {
            scene.PaintWorld(*camera, painter);
        }
        scene.PaintCanvases(painter);
    } while (painter.MustRepaint());
    batcher.Arrange();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;

    // With bars, the device gets their colour and the background is already in the batch, painted
    // by FillTarget.
    device.Draw(batcher, viewport, letterboxed ? BARS : background);
    atlas.EndFrame();
    return {static_cast<int>(batcher.Calls().size()), static_cast<int>(batcher.Triangles().size() / 3), spent.count()};
}

Picture Renderer::DrawPicture(const Camera& camera, int width, int height) {
    // Checked before the pipeline is asked for, so a bad size does not run the opener.
    if (std::min(width, height) < 1 || std::max(width, height) > Picture::MAX_SIDE) {
        throw std::logic_error("A camera cannot draw a picture of that size.");
    }
    auto& [device, atlas, batcher] = OpenPipeline();
    const Vec2 size(width, height);
    const SceneWalk scene(size);
    Painter painter(atlas, batcher, size);
    do {
        batcher.Clear();
        scene.PaintWorld(camera, painter);
    } while (painter.MustRepaint());
    batcher.Arrange();
    Picture picture = device.DrawPicture(batcher, width, height, camera.Background());
    atlas.EndFrame();
    return picture;
}

void Renderer::Finish() {
    glFinish();
}

Picture Renderer::ReadScreen(const PixelRect& area) {
    Picture picture = Device::Read(area);
    for (Pixel& pixel : picture.Pixels()) {
        pixel.a = 255;
    }
    return picture;
}

}  // namespace engine
