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
constexpr engine::Vec3 PHOTO_LIFT{0, 0.6F, 0};  // The doll stands above the middle of the screen.
constexpr float PHOTO_ASPECT = 4.0F / 3;
constexpr float PHOTO_SCREEN_SHARE = 0.8F;

engine::Sprite SpriteOf(Picture picture) {
    return engine::Sprite(engine::Texture(std::move(picture)), engine::Vec2(0, 0));
}

Picture RenderPhoto(const engine::Camera& camera) {
    const engine::Vec2 canvas = engine::Canvas::Size();
    const int width = engine::TruncateToInt(canvas.x);
    const int height = engine::TruncateToInt(canvas.y);

    const engine::Vec3 restingPosition = camera.GetNode().Position();
    camera.GetNode().SetPosition(restingPosition + PHOTO_LIFT);
    const Picture screen = camera.Render(width, height);
    camera.GetNode().SetPosition(restingPosition);

    const float factor = std::min(PHOTO_ASPECT, canvas.y / canvas.x * PHOTO_SCREEN_SHARE);
    const float exactHeight = factor * static_cast<float>(width);
    const int photoHeight = engine::TruncateToInt(exactHeight);
    DebugLog::LogFormat("resWidth: {0}, resHeight: {1}, coeff: {2} resWidth*coeff: {3} {4}", width, height, factor,
                        photoHeight, exactHeight);
    return screen.ResampledAndCropped(width, std::min(height, photoHeight));
}

}  // namespace

DollScreenshot Photographer::TakePreview() {
    editor.PrepareDollToPhoto.Raise();
    Picture picture = Game().renderCamera->Render(PREVIEW_SIDE, PREVIEW_SIDE);
    std::string png = picture.EncodePng();
    return {SpriteOf(std::move(picture)), std::move(png)};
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

void Photographer::TakePhoto() {
    editor.PrepareDollToPhoto.Raise();
    const Picture photo = RenderPhoto(*Game().mainCamera);
    editor.tmpSprite->SetSprite(SpriteOf(photo));
    editor.cameraFlash->Show();
    if (!core::ImageCaptureMaster::SaveImageToDeviceGallery(photo).empty()) {
        NativeDevice::ShowToast("Image saved to Gallery!", NativeDevice::TOP | NativeDevice::CENTER_HORIZONTAL,
                                NativeDevice::LONG);
    }
    Game().diaryTasksManager->OnDollMakePhoto(editor.DollDataEditingRightNow());
}

}  // namespace dressup
