/*
 * Opens two windows over the doll editor and checks that the back key leaves the editor standing
 * while one of them is still open, and closes it once both are shut.
 */
#include "core/windows/BaseWindow.h"
#include "progression/pets/PetTokensWindow.h"
#include "support/game/EditorTest.h"

namespace core {
namespace {

using BaseWindowTest = EditorTest;

TEST_F(BaseWindowTest, TheBackKeyLeavesTheEditorOnlyOnceEveryWindowIsClosed) {
    Game().petTokensWindow->Show();
    Game().notEnoughMoneyWindow->Show();
    Play(R"(wait 0.5
            tap NotEnoughMoneyWindow/closeButton
            key back
            wait 0.5
            expect DollEditorInterface
            expect-gone InfoWindow
            tap PetTokensWindow/closeButton
            key back
            until-gone DollEditorInterface)");
}

}  // namespace
}  // namespace core
