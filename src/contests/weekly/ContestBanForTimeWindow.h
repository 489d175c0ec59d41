#pragma once

#include <string>

#include "core/windows/BaseWindow.h"

namespace contests {

// Tells the player that she is kept out of the contest for a while, in the server's words if it has any.
class ContestBanForTimeWindow final : public core::BaseWindow {
public:
    using BaseWindow::Show;
    void Show(const std::string& message);

private:
    void _init() override;
};

// The same for the rest of the week.
class ContestBannedForAWeekWindow final : public core::BaseWindow {
private:
    void _init() override;
};

}  // namespace contests
