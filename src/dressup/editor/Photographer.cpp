#include "dressup/editor/Photographer.h"

#include "core/device/ImageCaptureMaster.h"
#include "core/device/NativeDevice.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "dressup/editor/CameraFlash.h"
#include "engine/data/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "progression/diary/DiaryTasksManager.h"

namespace dressup {

using core::DebugLog;
using core::Game;
using core::NativeDevice;
using engine::Picture;

namespace {

constexpr int PREVIEW_SIDE = 512;
constexpr float PHOTO_LIFT = 0.6F;        // The doll stands above the middle of the screen.
constexpr float PREVIEW_HEADROOM = 0.2F;  // What the preview shows above the tallest hat.
constexpr float PHOTO_ASPECT = 4.0F / 3;
constexpr float PHOTO_SCREEN_SHARE = 0.8F;

engine::Sprite SpriteOf(const engine::Texture& texture) {
    return engine::Sprite(texture, engine::Vec2(0, 0));
}

int PhotoHeight(int width, int height) {
    const float factor =
        std::min(PHOTO_ASPECT, static_cast<float>(height) / static_cast<float>(width) * PHOTO_SCREEN_SHARE);
    const float exact = factor * static_cast<float>(width);
    DebugLog::LogFormat("resWidth: {0}, resHeight: {1}, coeff: {2} resWidth*coeff: {3} {4}", width, height, factor,
                        engine::TruncateToInt(exact), exact);
    return std::min(height, engine::TruncateToInt(exact));
}

Picture RenderPhoto(const engine::Camera& camera, const engine::Camera& previewCamera) {
    const int width = engine::TruncateToInt(engine::Canvas::Size().x);
    const int height = engine::TruncateToInt(engine::Canvas::Size().y);
    const int photoHeight = PhotoHeight(width, height);

    // The short photo of a narrow screen is taken from higher up, so that it keeps her hat as the preview does.
    engine::Node& tripod = camera.GetNode();
    const engine::Vec3 rest = tripod.Position();
    const float top = rest.y + camera.OrthographicSize() * static_cast<float>(photoHeight) / static_cast<float>(height);
    const float lift = std::max(PHOTO_LIFT, previewCamera.VisibleRect().Max().y - PREVIEW_HEADROOM - top);

    tripod.SetPosition(rest + engine::Vec3(0, lift, 0));
    const Picture screen = camera.Render(width, height);
    tripod.SetPosition(rest);
    return screen.ResampledAndCropped(width, photoHeight);
}

}  // namespace

DollScreenshot Photographer::TakePreview() {
    editor.PrepareDollToPhoto.Raise();
    const std::string png = Game().renderCamera->Render(PREVIEW_SIDE, PREVIEW_SIDE).EncodePng();
    // Made from the file, a preview keeps a fifth of the memory that its pixels would.
    return {SpriteOf(engine::Texture::DecodeLater(png)), png};
}

engine::Sprite Photographer::SavePreview(std::string_view name) {
    DebugLog::LogFormat("SaveDollSprite{0}", name);
    const DollScreenshot preview = TakePreview();
    WritePreview(name, preview.png);
    editor.tmpSprite->SetSprite(preview.sprite);
    return preview.sprite;
}

void Photographer::WritePreview(std::string_view name, std::string_view png) {
    const std::string path = fmt::format("{}/previews/{}.png", engine::Files::PersistentData(), name);
    DebugLog::Log(path);
    engine::Files::Replace(path, png);
}

// The photo shows the scene as the player sees it; only the preview puts it in its photo state.
void Photographer::TakePhoto() {
    const Picture photo = RenderPhoto(*Game().mainCamera, *Game().renderCamera);
    editor.tmpSprite->SetSprite(SpriteOf(engine::Texture(photo)));
    editor.cameraFlash->Show();
    if (!core::ImageCaptureMaster::SaveImageToDeviceGallery(photo).empty()) {
        NativeDevice::ShowToast("Image saved to Gallery!", NativeDevice::TOP | NativeDevice::CENTER_HORIZONTAL,
                                NativeDevice::LONG);
    }
    Game().diaryTasksManager->OnDollMakePhoto(editor.DollDataEditingRightNow());
}

}  // namespace dressup
