#pragma once

#include "engine/ui/Image.h"

#include <vector>

namespace core {

// Shows a round of pictures on its node's image. The pictures and their times go round independently; with either
// list empty it hides itself.
//
// Layout: "frames", "frameIntervals".
class PimboBannerAnimation final : public engine::Component {
public:
    void SetFrames(std::vector<engine::Sprite> value) { frames = std::move(value); }

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnEnable() override;
    void OnUpdate() override;
    bool HasFrames() const { return !frames.empty() && !frameIntervals.empty(); }
    void ShowFrame(std::size_t frame, std::size_t interval);

    engine::Ref<engine::Image> image;
    std::vector<engine::Sprite> frames;
    std::vector<float> frameIntervals;
    std::size_t currentFrame = 0;
    std::size_t currentInterval = 0;
    float timeToShowNext = 0;
};

}  // namespace core
