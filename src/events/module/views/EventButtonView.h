#pragma once

#include "engine/async/Event.h"
#include "engine/data/TimeSpan.h"
#include "engine/scene/Component.h"
#include "events/module/views/UiExtensions.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace events {

// "2d 5h", "5h" or "59m 59s".
std::string TimeLeftText(engine::TimeSpan left);

// The way into the event. It shows the time left, and a badge while a reward waits.
//
// Layout: "notificationSprite", which "notificationImage" shows together with the badge.
class EventButtonView final : public engine::Component {
public:
    bool HasNotofication() const { return newsNotification->ActiveSelf(); }
    void SetHasNotofication(bool value);
    void SetTimeLeft(engine::TimeSpan left);

    engine::Event<> OnClick;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Node> newsNotification;
    OverridableImage notificationImage;
    engine::Sprite notificationSprite;
    engine::Ref<engine::Text> timeLeftLabel;
};

}  // namespace events
