#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contests/effects/DollEffectInfo.h"
#include "core/records/DollData.h"
#include "engine/scene/Component.h"

namespace contests {

class AbstractDollEffectView;
class DollEffectMiniature;
class DollEffectsLoader;

// Gives dolls their effects, and tells the views and miniatures that are on the screen.
class DollEffectsManager final : public engine::Component {
public:
    // The loop that every effect plays.
    static constexpr std::string_view AnimationName = "animation";

    static contests::DollEffectsLoader& DollEffectsLoader();

    void Subscribe(engine::Ref<AbstractDollEffectView> view);
    void UnSubscribe(const engine::Ref<AbstractDollEffectView>& view);
    void Subscribe(engine::Ref<DollEffectMiniature> miniature);
    void UnSubscribe(const engine::Ref<DollEffectMiniature>& miniature);

    // Null for no effect ("" or "none"), and with a logged error for an unknown one.
    const DollEffectInfo* GetEffectInfo(const std::string& effectId) const;

    // After the last effect comes the empty id with `useEmptyAnimation`, and otherwise the first. Nothing when the
    // game has no effects.
    std::optional<std::string> GetNextEffectId(const std::string& currentEffectId, bool useEmptyAnimation) const;
    // Null after the last.
    const DollEffectInfo* GetNextEffectInfo(const std::string& currentEffectId) const;
    // There must be one.
    std::string GetRandomEffectId() const;

    // Says whether the effect is known. The doll keeps an unknown id too, as its bundle may arrive on another day.
    bool ChangeEffect(core::DollData& target, std::string effectId);

private:
    std::vector<engine::Ref<AbstractDollEffectView>> viewListeners;
    std::vector<engine::Ref<DollEffectMiniature>> miniatureListeners;
};

// The editor's.
engine::Ref<DollEffectsManager> EffectsManager();

}  // namespace contests
