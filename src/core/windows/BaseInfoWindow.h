#pragma once

#include "core/windows/BaseWindow.h"

namespace core {

// A window that only tells something, and is dismissed by its "okButton".
class BaseInfoWindow : public BaseWindow {
public:
    virtual void OnOkClick();

protected:
    void _init() override;
};

}  // namespace core
