/*
 * Looks for the identifier in memory, then in the preferences, and only then derives it from the
 * device id.
 */
#include "ads/reporting/IdentifierByUniqueDevice.h"

#include "ads/reporting/WebRequestUtility.h"
#include "engine/data/Md5.h"
#include "engine/data/Preferences.h"
#include "platform/ISystemInfo.h"
#include "platform/Services.h"

namespace ads {

const std::string& IdentifierByUniqueDevice::Identifier() {
    if (_cachedIdentifier.empty()) {
        _cachedIdentifier = engine::Preferences::GetString(PathStorage::IDENTIFIER_IN_PLAYER_PREFS_KEY);
    }
    if (_cachedIdentifier.empty()) {
        _cachedIdentifier = MD5Utility::CreateMD5(platform::Services::Get<platform::ISystemInfo>().DeviceId());
        // Stored and saved at once, so later runs read this value and keep the same name even if
        // the device id changes.
        engine::Preferences::SetString(PathStorage::IDENTIFIER_IN_PLAYER_PREFS_KEY, _cachedIdentifier);
        engine::Preferences::Save();
    }
    return _cachedIdentifier;
}

std::string MD5Utility::CreateMD5(std::string_view input) {
    // The text is converted first, so the digest is taken over the converted text and not over the
    // original bytes.
    return engine::Md5(WebRequestUtility::ToAscii(input));
}

}  // namespace ads
