#pragma once

#include <string>

#include "core/web/WebTypes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}  // namespace engine

namespace contests {

// A picture from the web, with a loading sign until it is there. It holds the picture for as long as it shows it, so
// that no other view can free it, and one without a local copy is let go when no view shows it any more. One that
// fails leaves the sign up.
//
// Its layout has a "portraitImage" and a "loadingImage".
class RemotePicture final : public engine::Component {
public:
    // A picture that arrives for an earlier address is ignored.
    void Load(const std::string& address, core::CachingStrategy caching = core::CachingStrategy::None);
    void Show(engine::Sprite sprite);
    // Lets go of the picture and puts the loading sign up.
    void Clear();
    // Asks again for a picture that failed.
    void Retry();
    // Has the picture made ready to be drawn while it is hidden, so that showing it does not hold up a frame.
    void Prepare() const;

    bool IsLoaded() const;
    const std::string& Url() const { return url; }
    engine::Ref<engine::Image> Portrait() const { return portraitImage; }

private:
    void OnBind() override;
    void OnDestroy() override { Release(); }
    void Request();
    void Present(engine::Sprite sprite);
    void Release();

    engine::Ref<engine::Image> portraitImage;
    engine::Ref<engine::Node> loadingImage;
    std::string url;
    core::CachingStrategy strategy = core::CachingStrategy::None;
    bool failed = false;
};

}  // namespace contests
