/*
 * Turns a click on the back button into the ToHome action, raised through OnWindowAction for its
 * subscribers to carry out.
 */
#include "events/module/views/FullCompleteWindowPresenter.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace events {

ENGINE_COMPONENT(FullCompleteWindowPresenter);

void FullCompleteWindowPresenter::OnBind() {
    backButton = Require<engine::Button>("backButton");
    titleLabel = Require<engine::Text>("titleLabel");
}

void FullCompleteWindowPresenter::OnCreate() {
    backButton->onClick.Subscribe(this, [this] { OnWindowAction.Raise(WindowAction::ToHome); });
}

}  // namespace events
