#pragma once

#include <string>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace core {
struct FeatureCategory;
struct FeatureItem;
}  // namespace core

namespace dressup {

// Sits on each element of the doll, beside its sprite renderer and a collider. It hands taps to the editor, and keeps
// the catalogue's offsets, in memory only, in step with an element that was moved.
//
// Layout: "category", "playPopOnClick".
class SaveablePositionElement final : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float CheckModifiedInterval = 0.5F;

    void OnPointerClick(const engine::PointerEvent& event) override;

    std::string category = "none";
    bool playPopOnClick = true;

private:
    struct CashiedChild {
        engine::Ref<engine::SpriteRenderer> spriteRenderer;
        engine::Vec3 offset;
    };

    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnStart() override;
    void OnUpdate() override;

    bool IsDisplaced() const;
    void RememberPicture();
    void StoreOwnPosition();
    void StoreChildPositions();

    float CashiedOffsetX = 0;
    float CashiedOffsetY = 0;
    float CashiedOffsetZ = 0;
    float LastCheckTime = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::string spriteName;
    std::vector<CashiedChild> cashiedChildren;
    core::FeatureItem* cashiedFeatureItem = nullptr;
    core::FeatureCategory* cashiedFeatureCategory = nullptr;
};

}  // namespace dressup
