#pragma once

#include <string>
#include <string_view>

#include "engine/async/Routine.h"

namespace ads {

// Where the reporting service listens, and where the player's identifier is kept.
struct PathStorage {
    static constexpr std::string_view APPLICATION_START = "/controller/ApplicationStart";
    static constexpr std::string_view URL_Show = "/controller/AdShow";
    static constexpr std::string_view URL_Click = "/controller/AdClick";
    static constexpr std::string_view USER_ACTION = "/controller/UserAction";
    static constexpr std::string_view GET_CONFIG_BY_APP_NAME_URL = "/controller/GetConfigByAppName";

    static constexpr std::string_view IDENTIFIER_IN_PLAYER_PREFS_KEY = "IDENTIFIER_FOR_LTV_CLIENT";

    // One of the paths, on this build's service.
    static std::string AddressOf(std::string_view path);
};

struct ContentTypes {
    static constexpr const char* CONTENT_TYPE_JSON = "application/json";
};

// The exchanges with the reporting service, which reads ASCII only. A failed one throws std::runtime_error.
class WebRequestUtility {
public:
    static engine::Routine SendPutRequest(std::string body, std::string contentType, std::string url);
    // Start-up waits for the answer, so this one has a time limit.
    static engine::Task<std::string> SendPostRequest(std::string body, std::string contentType, std::string url);

    // With a question mark for every other character.
    static std::string ToAscii(std::string_view text);
};

}  // namespace ads
