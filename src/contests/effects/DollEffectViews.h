#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace contests {

class DollEffectsManager;
struct DollEffectInfo;

// Shows at most one effect, and follows every change of a doll's effect while it is enabled.
class AbstractDollEffectView : public engine::Component {
public:
    // Null shows none.
    virtual void OnEffectChanged(const DollEffectInfo* effect);
    // An id that names no effect changes nothing.
    void SetEffect(const std::string& effectId);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void DeleteCurrentEffect() = 0;
    virtual void SpawnNewEffect(const DollEffectInfo* effect) = 0;

private:
    engine::Ref<DollEffectsManager> manager;
};

// What both views share: the effect plays around their own node, whose place and scale fit it to the doll.
class SkeletalDollEffectView : public AbstractDollEffectView {
protected:
    void OnBind() override { parentForEffect = &GetNode(); }
    void DeleteCurrentEffect() override;
    void SpawnNewEffect(const DollEffectInfo* effect) override;

    engine::Ref<engine::Node> parentForEffect;
    engine::Ref<engine::SkeletonAnimation> _currentEffect;
};

// The effect behind the doll in the editor.
class DollEffectViewInGame final : public SkeletalDollEffectView {};

// The same for a doll's picture in a window.
class DollEffectViewInSendContestantWindow final : public SkeletalDollEffectView {
public:
    void Delete() { DeleteCurrentEffect(); }

private:
    void SpawnNewEffect(const DollEffectInfo* effect) override;
};

}  // namespace contests
