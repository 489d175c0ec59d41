#pragma once

#include "core/windows/BaseWindow.h"

namespace core {

// Asks a player of 16 or older whether data may go to the attribution service.
class ShareDataQuestionWindow final : public BaseWindow {
public:
    void OnYesClick();
    void OnNoClick();
    void OnDetailsClick();

private:
    void _init() override;
};

}  // namespace core
