/*
 * Reads the input as a picture, as a sound and as a whole bundle, and uses whatever loads. The
 * bundle comes last because it is opened outside Try: a refusal there leaves the target, and by
 * then the other two readings have run.
 */
#include "engine/assets/Bundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "fuzz/Fuzz.h"

namespace fuzz {
namespace {

using namespace engine;

void Use(const Sprite& sprite) {
    // A picture with a side above 256 is not copied, which bounds the work that one input can ask
    // for.
    constexpr float LARGEST_COPIED = 256;
    const Vec2 size = sprite.Size();
    sprite.AlphaAt(size / 2.0F);
    sprite.Trimmed().Hits({0, 0});
    if (std::max(size.x, size.y) <= LARGEST_COPIED) sprite.ReadPixels();
}

void ReadBundle(std::string_view input) {
    const auto bundle = Bundle::FromBytes(std::string(input), "bundle");
    for (const std::string& file : bundle->AllFiles()) {
        Try([&] { bundle->ReadJson(file); });
    }
    for (const std::string& name : bundle->AssetNames(SOUND_ASSET)) {
        Expect(bundle->Find(name, SOUND_ASSET).has_value(), "a listed asset is found");
        Try([&] { AudioClip::Load(*bundle, name); });
    }
    std::vector<Sprite> sprites;
    for (const std::string& name : bundle->AssetNames(PICTURE_ASSET)) {
        Try([&] { sprites.push_back(Sprite::Load(*bundle, name)); });
    }
    // The sprites are used only after the bundle is unloaded, so they must not depend on it for
    // their pixels.
    bundle->Unload();
    std::ranges::for_each(sprites, Use);
}

}  // namespace

// A bundle's checksums keep most changes from its files, so the input is also read as one of those.
void Bundles(std::string_view input) {
    Try([=] { Use(Sprite::Decode(std::string(input), "picture")); });
    Try([=] { Expect(AudioClip::FromBytes(std::string(input), "sound").Length() >= 0, "a sound has a length"); });
    ReadBundle(input);
}

}  // namespace fuzz
