#pragma once

#include "core/utility/Initializable.h"
#include "engine/input/Pointer.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace dressup {

// A piece of garbage beside the doll, which pays a few coins when it is tapped away. Its node needs a sprite renderer
// and a collider.
class DollsGarbage final : public core::Initializable, public engine::IPointerClickHandler {
public:
    static constexpr int INACTIVE = 0;
    static constexpr int ACTIVE = 1;
    static constexpr int rewardAmount = 3;
    static constexpr int rewardAmountMin = 2;
    static constexpr int rewardAmountMax = 5;  // Never reached.

    void Activate();
    void Deactivate();
    void OnPointerClick(const engine::PointerEvent& event) override;

    int status = INACTIVE;

private:
    void _init() override;

    int currentRewardAmount = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int garbageType = 0;
};

}  // namespace dressup
