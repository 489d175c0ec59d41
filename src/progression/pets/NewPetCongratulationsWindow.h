#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace progression {

// TODO
class NewPetCongratulationsWindow final : public engine::Component {
public:
    void Show(const engine::Sprite& /*picture*/) {}
};

}  // namespace progression
