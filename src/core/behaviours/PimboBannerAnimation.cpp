/*
 * Steps through pictures on a timer. ShowFrame puts one up and sets the time for the next, and
 * enabling the node starts again from the first.
 */
#include "core/behaviours/PimboBannerAnimation.h"

#include "engine/async/Time.h"
#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(PimboBannerAnimation);

void PimboBannerAnimation::Configure(engine::Settings& settings) {
    settings.Read("frames", frames);
    settings.Read("frameIntervals", frameIntervals);
}

void PimboBannerAnimation::OnBind() {
    image = Require<engine::Image>();
}

void PimboBannerAnimation::OnEnable() {
    if (HasFrames()) {
        ShowFrame(0, 0);
    } else {
        SetActive(false);
    }
}

void PimboBannerAnimation::OnUpdate() {
    if (HasFrames() && engine::Time::SinceStart() > timeToShowNext) {
        ShowFrame(currentFrame + 1, currentInterval + 1);
    }
}

void PimboBannerAnimation::ShowFrame(std::size_t frame, std::size_t interval) {
    // Callers check HasFrames first, as an empty list would mean a remainder by zero. With three
    // pictures and two intervals, the fourth step shows picture 0 for interval 1.
    currentFrame = frame % frames.size();
    currentInterval = interval % frameIntervals.size();
    image->SetSprite(frames[currentFrame]);
    timeToShowNext = engine::Time::SinceStart() + frameIntervals[currentInterval];
}

}  // namespace core
