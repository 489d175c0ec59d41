/*
 * Parses the link first and drops whatever is no web address. The rest is noted in the device log
 * before the browser is tried, so the note is there even when no browser opens.
 */
#include "platform/desktop/DesktopLinks.h"

#include "engine/data/Log.h"
#include "engine/net/Url.h"
#include "platform/DeviceLog.h"

#include <SDL.h>

namespace platform {

void DesktopLinks::Open(const std::string& url) {
    const auto address = engine::Url::Parse(url);
    if (!address || !address->IsWeb()) {
        engine::LogWarning("Not opening \"{}\": it is no web address", url);
        return;
    }
    DeviceLog::Write("link.open", engine::Json().Set("url", address->ToString()));
    // SDL passes the address as one argument, without a shell.
    if (opensBrowser && SDL_OpenURL(address->ToString().c_str()) != 0) {
        engine::LogWarning("Cannot open {}: {}", url, SDL_GetError());
    }
}

}  // namespace platform
