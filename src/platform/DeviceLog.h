#pragma once

#include "engine/data/Json.h"

namespace platform {

// A record of what the game asked of the device and of outside services, so that scripted play can check it.
// Each call is one line: {"time":"2027-03-01 10:00:00","call":"link.open","url":"..."}. While closed it writes nothing.
class DeviceLog {
public:
    // Appends to the file.
    static void Open(std::string path);
    static void Close();

    // The members of `details` follow the time and the call.
    static void Write(std::string_view call, const engine::Json& details = {});
};

}  // namespace platform
