/*
 * Passes queued messages to a single InfoWindow, first come, first shown. Init must run before the
 * first message, because it sets the OnHide hook through which each answer brings up the next
 * message or closes the box.
 */
#include "core/windows/InfoWindowHandler.h"

namespace core {

ENGINE_COMPONENT(InfoWindowHandler);

void InfoWindowHandler::OnBind() {
    infoWindow = Require<InfoWindow>("InfoWindow");
}

void InfoWindowHandler::Init() {
    infoWindow->OnHide = [this] { OnWindowHide(); };
}

void InfoWindowHandler::ShowWindow(std::string text, int options, Callback onYes, Callback onNo, Callback onCancel,
                                   std::string nameForButton) {
    queue.push(
        {std::move(text), options, std::move(onYes), std::move(onNo), std::move(onCancel), std::move(nameForButton)});
    // Only a message that finds the box idle opens it; one sent from inside a callback waits, as
    // _showing is still true then.
    if (!std::exchange(_showing, true)) {
        infoWindow->SetActive(true);
        ShowNext();
    }
}

void InfoWindowHandler::OnWindowHide() {
    if (queue.empty()) {
        infoWindow->SetActive(false);
        _showing = false;
    } else {
        ShowNext();
    }
}

void InfoWindowHandler::ShowNext() {
    const QueuedWindow next = std::move(queue.front());
    queue.pop();
    infoWindow->Show(next.text, next.options, next.OnYes, next.OnNo, next.OnCancel, next.nameForButton);
}

}  // namespace core
