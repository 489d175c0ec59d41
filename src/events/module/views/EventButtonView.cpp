/*
 * Runs the button that leads into the event: it passes clicks on, writes the time left and
 * switches the badge together with its image.
 */
#include "events/module/views/EventButtonView.h"

#include <fmt/core.h>

#include "engine/scene/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace events {

ENGINE_COMPONENT(EventButtonView);

// The largest unit picks the form, and smaller ones are cut, not rounded: 5 hours 59 minutes gives
// "5h". Below one hour, zero included, it is minutes and seconds.
std::string TimeLeftText(engine::TimeSpan left) {
    if (left.Days() >= 1) return fmt::format("{}d {}h", left.Days(), left.Hours());
    if (left.Hours() >= 1) return fmt::format("{}h", left.Hours());
    return fmt::format("{0}m {1}s", left.Minutes(), left.Seconds());
}

void EventButtonView::Configure(engine::Settings& settings) {
    settings.Read("notificationSprite", notificationSprite);
}

void EventButtonView::OnBind() {
    button = Require<engine::Button>("button");
    newsNotification = Require("newsNotification");
    notificationImage.Bind(Require<engine::Image>("notificationImage"));
    timeLeftLabel = Require<engine::Text>("timeLeftLabel");
}

void EventButtonView::OnCreate() {
    button->onClick.Subscribe(this, [this] { OnClick.Raise(); });
}

void EventButtonView::SetHasNotofication(bool value) {
    // The node's active state is the only record of the badge, and HasNotofication reads it back.
    newsNotification->SetActive(value);
    notificationImage.Override(value, notificationSprite);
}

void EventButtonView::SetTimeLeft(engine::TimeSpan left) {
    timeLeftLabel->SetText(TimeLeftText(left));
}

}  // namespace events
