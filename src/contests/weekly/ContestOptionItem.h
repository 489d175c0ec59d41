#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
}  // namespace engine

namespace contests {

class ContestCrossPromoButton;
class ContestEffect;
class RemotePicture;

// One of the two dolls of a pair. A tap on her is a vote, once her picture is there.
class ContestOptionItem final : public engine::Component {
public:
    void SetData(const std::string& pictureUrl, const std::string& hardwareId, const std::string& effectId);
    const std::string& HardwareId() const { return _hardwareId; }

private:
    void OnBind() override;
    void OnCreate() override;
    void OnClick();
    void ReleasePicture();
    engine::Routine PlayChooseAnimation();

    engine::Ref<RemotePicture> picture;
    engine::Ref<ContestEffect> parentForEffect;
    engine::Ref<ContestCrossPromoButton> crossPromoButton;
    engine::Ref<engine::Animation> setAnimation;
    engine::Ref<engine::Node> chooseAnimationObject;
    std::string _hardwareId;
};

}  // namespace contests
