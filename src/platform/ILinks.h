#pragma once

#include <string>

namespace platform {

// Hands an address to the system, as one argument and never through a shell. Main thread only.
class ILinks {
public:
    virtual ~ILinks() = default;

    // Opens a page in the browser or the store. An address of another kind is refused with a warning.
    virtual void Open(const std::string& url) = 0;
};

}  // namespace platform
