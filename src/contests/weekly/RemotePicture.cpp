#include "contests/weekly/RemotePicture.h"

#include "core/web/MonoTextureLoader.h"
#include "engine/render/Painter.h"
#include "engine/ui/Image.h"

namespace contests {

ENGINE_COMPONENT(RemotePicture);

void RemotePicture::OnBind() {
    portraitImage = Require<engine::Image>("portraitImage");
    loadingImage = Require("loadingImage");
}

void RemotePicture::Load(const std::string& address, core::CachingStrategy caching) {
    Clear();
    url = address;
    strategy = caching;
    if (url.empty()) return;
    core::MonoTextureLoader::HoldTexture(url);
    Request();
}

void RemotePicture::Show(engine::Sprite sprite) {
    Release();
    Present(std::move(sprite));
}

void RemotePicture::Clear() {
    Show({});
}

void RemotePicture::Retry() {
    if (failed) Request();
}

void RemotePicture::Prepare() const {
    engine::Painter::Expect(portraitImage->GetSprite(), portraitImage->GetNode().WorldRect().Size());
}

bool RemotePicture::IsLoaded() const {
    return static_cast<bool>(portraitImage->GetSprite());
}

void RemotePicture::Request() {
    failed = false;
    const auto onLoaded = [this, wanted = url](const engine::Texture& texture) {
        if (wanted != url) return;
        engine::Sprite sprite(texture);
        sprite.SetName(url);
        Present(std::move(sprite));
    };
    const auto onError = [this, wanted = url] { failed = failed || wanted == url; };
    core::MonoTextureLoader::Load(this, url, onLoaded, strategy, onError, engine::HttpAnswer::ContestPicture);
}

void RemotePicture::Present(engine::Sprite sprite) {
    portraitImage->SetSprite(std::move(sprite));
    Prepare();
    portraitImage->SetActive(IsLoaded());
    loadingImage->SetActive(!IsLoaded());
}

// A picture kept nowhere but in memory is let go once no view shows it; otherwise every entry the player ever sent,
// and every contestant a list ever showed, would stay for the rest of the run.
void RemotePicture::Release() {
    if (!url.empty()) {
        core::MonoTextureLoader::UnholdTexture(url);
        if (strategy == core::CachingStrategy::None) core::MonoTextureLoader::LetGo(url);
    }
    url.clear();
    failed = false;
}

}  // namespace contests
