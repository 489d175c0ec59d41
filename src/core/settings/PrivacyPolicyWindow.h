#pragma once

#include "core/windows/BaseWindow.h"

namespace core {

// Points to the privacy policy and the terms of use. Closing it, in any way, accepts them.
class PrivacyPolicyWindow final : public BaseWindow {
public:
    void Hide() override;
    void PrivacyPolicyClick();
    void TermsOfUseClick();

private:
    void _init() override;
};

}  // namespace core
