/*
 * Shows a cell's number and raises its button's clicks with the cell itself as argument, so one
 * handler can serve the whole grid.
 */
#include "events/module/sample/ExternalSampleGridElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace events {

ENGINE_COMPONENT(ExternalSampleGridElement);

void ExternalSampleGridElement::OnBind() {
    button = Require<engine::Button>();
    label = Require<engine::Text>("label");
    eventContainer = Require("eventContainer");
}

void ExternalSampleGridElement::OnCreate() {
    button->onClick.Subscribe(this, [this] { OnClick.Raise(*this); });
}

void ExternalSampleGridElement::SetId(int value) {
    id = value;
    // Ids count from 0 but captions from 1.
    label->SetText(std::to_string(id + 1));
}

}  // namespace events
