#pragma once

#include <vector>

#include "core/utility/Initializable.h"
#include "engine/animation/AnimationClip.h"
#include "engine/async/Event.h"

namespace engine {
class Animation;
}  // namespace engine

namespace dressup {

// A panel that slides in over the editor's strips. The game takes no input while it moves.
//
// Its layout has a "sheet", which the clips move, and a "closeButton".
class SlidingPanel : public core::Initializable {
public:
    void ShowAnimation();
    virtual void HideAnimation();

protected:
    void OnBind() override;
    void OnCreate() override { Init(); }
    void _init() override;

    // The editor closes its panels, since it has more to put back.
    virtual void OnCloseClick() = 0;

    std::vector<engine::Ref<engine::Node>> hiddenWhileSliding;

private:
    void Slide(bool in);
    engine::Routine PlaySlide(bool in);
    void SetSliding(bool sliding);

    engine::Ref<engine::Animation> animation;
    engine::AnimationClip showClip;
    engine::AnimationClip hideClip;
    engine::RoutineHandle slide;
};

}  // namespace dressup
