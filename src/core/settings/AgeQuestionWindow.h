#pragma once

#include "core/windows/BaseWindow.h"

namespace core {

// Asks whether the player is 16 or older. Closed without an answer, it comes back at the next chance.
class AgeQuestionWindow final : public BaseWindow {
public:
    void OnYesClick();
    void OnNoClick();

private:
    void _init() override;
};

}  // namespace core
