#pragma once

#include <functional>

#include "engine/async/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"
#include "salon/Types.h"

namespace salon {

// The salon's back button. It dips, and then runs its action; a tap meanwhile is ignored.
//
// Layout: "time" (of each half of the dip) and "decreaseScale". The node also carries an Image and a Button.
class ExitBtn final : public engine::Component {
public:
    void Init(engine::Sprite sprite, engine::AudioClip clickSound, std::function<void()> onClick);
    void OnClick();

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;
    void OnDisable() override;

    Routine Click();
    Routine ClickAnimation();
    void ClickSounds() const;
    void KillSequence();

    float time = 0.05F;
    float decreaseScale = 0.2F;
    engine::Sequence _sequence;
    Vec3 _normalScale{1, 1, 1};
    Ref<engine::Image> _image;
    engine::AudioClip _clickSound;
    bool _isClicked = false;
    std::function<void()> _onClick;
};

}  // namespace salon
