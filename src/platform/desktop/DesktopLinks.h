#pragma once

#include "platform/ILinks.h"

namespace platform {

// Hands web addresses, and no others, to the desktop's browser.
class DesktopLinks final : public ILinks {
public:
    explicit DesktopLinks(bool opensBrowser) : opensBrowser(opensBrowser) {}

    void Open(const std::string& url) override;

private:
    bool opensBrowser;
};

}  // namespace platform
