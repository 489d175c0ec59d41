/*
 * Keeps an image in step with a doll's effect. While enabled it is on the manager's list and is
 * handed a sprite at each change; others can also set it by effect id. Both ways end in SetSprite,
 * which puts spriteNone in place of an empty sprite.
 */
#include "contests/effects/DollEffectMiniature.h"

#include "contests/effects/DollEffectsManager.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"

namespace contests {

ENGINE_COMPONENT(DollEffectMiniature);

void DollEffectMiniature::Configure(engine::Settings& settings) {
    settings.Read("spriteNone", spriteNone);
}

void DollEffectMiniature::OnBind() {
    image = Require<engine::Image>();
}

void DollEffectMiniature::OnEnable() {
    // Kept so that OnDisable leaves the same manager that was joined here.
    manager = EffectsManager();
    manager->Subscribe(this);
}

void DollEffectMiniature::OnDisable() {
    if (manager) {
        manager->UnSubscribe(this);
    }
}

void DollEffectMiniature::SetEffectMiniature(const std::string& effectId) {
    const DollEffectInfo* effect = EffectsManager()->GetEffectInfo(effectId);
    SetSprite(effect ? effect->miniatureIcon : engine::Sprite());
}

void DollEffectMiniature::SetSprite(const engine::Sprite& sprite) {
    image->SetSprite(sprite ? sprite : spriteNone);
}

}  // namespace contests
