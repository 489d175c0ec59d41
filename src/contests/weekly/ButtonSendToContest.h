#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace contests {

class SendDollToContestWindow;

enum class ButtonCondition { WithOutEffect = 1, WithEffect = 2 };

// The send button's two faces.
struct SendWithOutEffectDomain {
    engine::Ref<engine::Node> viewFree;
    engine::Ref<engine::Text> sendTextOnButtonFree;
};

struct SendWithEffectDomain {
    engine::Ref<engine::Node> viewFree;
    engine::Ref<engine::Text> sendTextOnButtonFree;
    engine::Ref<engine::Image> iconImage;
};

// Sends the window's doll with the effect that it shows.
class ButtonSendToContest final : public engine::Component {
public:
    // An effect that the game does not have is logged, and counts as none.
    void UpdateInfo(engine::Ref<SendDollToContestWindow> window, const std::string& effectId);

private:
    void OnBind() override;
    void OnCreate() override;

    engine::Ref<engine::Image> btnImage;
    SendWithEffectDomain withEffectDomain;
    SendWithOutEffectDomain withOutEffectDomain;
    engine::Ref<SendDollToContestWindow> _parentWindow;
    std::string _effectId;
    ButtonCondition currentCondition = ButtonCondition::WithOutEffect;
};

}  // namespace contests
