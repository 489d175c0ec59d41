#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "engine/scene/Settings.h"

namespace ads {

// Plays a tune whenever its node appears, if the player has sounds on.
//
// Layout: "clip".
class AdvertJingle final : public engine::Component {
private:
    void Configure(engine::Settings& settings) override { settings.Read("clip", clip); }

    void OnEnable() override {
        if (const auto game = core::GManager::Instance()) {
            game->audioManager->PlaySound(clip);
        }
    }

    engine::AudioClip clip;
};

ENGINE_COMPONENT(AdvertJingle);

}  // namespace ads
