#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace contests {

struct DollEffectInfo;

// Null for no effect, and for one that this game does not have.
const DollEffectInfo* FindEffect(const std::string& effectId);

// Plays a doll's effect over her picture. The node's scale fits the one to the other.
class ContestEffect final : public engine::Component {
public:
    // Replaces the effect shown before.
    void Show(const std::string& effectId);
    void Clear();

private:
    engine::Ref<engine::Node> _currentEffect;
};

}  // namespace contests
