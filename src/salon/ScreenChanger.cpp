/*
 * Steps an index through the screens and lets the derived class slide the table's slots. The index
 * changes before the hook runs, so DisplaceSlotsLeft gets the number of the new screen.
 */
#include "salon/ScreenChanger.h"

#include "salon/Bus.h"
#include "salon/tools/CreatedSlotsList.h"

namespace salon {

void ScreenChanger::NextScreen(bool& onNextScreen) {
    // With 3 screens, index 2 is the last: 2 + 1 == 3.
    onNextScreen = currentScreen + 1 == maxIndexScreen;
    if (!onNextScreen) {
        ++currentScreen;
        NextScreenRaiseEvent();
    }
}

void ScreenChanger::PrevScreen(bool& onPrevScreen) {
    onPrevScreen = currentScreen == 0;
    if (!onPrevScreen) {
        --currentScreen;
        PrevScreenRaiseEvent();
    }
}

void SkinCareScreenChanger::NextScreenRaiseEvent() {
    Tell(&ICreatedSlotsList::DisplaceSlotsLeft, CurrentScreen());
}

void SkinCareScreenChanger::PrevScreenRaiseEvent() {
    Tell(&ICreatedSlotsList::DisplaceSlotsRight);
}

}  // namespace salon
