#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpMessage.h"
#include "engine/scene/Object.h"

namespace contests {

// The client of the contest server. Every request is a form of its own, posted to one address; a failed one is logged
// and dropped. Callbacks may be empty, and must stay good as long as the game manager does.
class ServerManager final : public engine::Object {
public:
    static constexpr int REQUEST_TYPE_GET_SERVER_TIME = 0;
    static constexpr int REQUEST_TYPE_GET_CURRENT_STATUS = 1;
    static constexpr int SEND_CONTESTANT = 2;
    static constexpr int VOTE_PLUS = 3;
    static constexpr int VOTE_MINUS = 4;
    static constexpr int SEND_MONEY_DATA = 5;

    static constexpr std::string_view HARDWARE_ID_KEY = "hardwareId";
    // An upload is signed by its bytes 100 to 109.
    static constexpr std::size_t SMALLEST_PICTURE_BYTES = 110;

    using TextCallback = std::function<void(const std::string&)>;
    using TimeCallback = std::function<void(std::int64_t serverTime, double serverStartTime, int weekNumber,
                                            int contestStatus, int timeNextStatus, int timeNextStatus2)>;

    void RequestServerTime(TimeCallback callback);
    void RequestCurrentStatus(TextCallback OnSuccess, TextCallback OnError);
    // The answers to these two go to the contest manager. An empty id is the player's own.
    void SendContestant(const std::string& imageData, const std::string& effectKey, const std::string& hardwareID = {});
    void Vote(const std::string& candidateID, bool plus, bool cancel);
    void SendMyMoneyStatistics(TextCallback OnSuccess = {}, TextCallback OnError = {});

    // The player's user id: the app's package name, "_" and a digest of the device's id.
    const std::string& GetHardwareId();
    static std::string CreateMD5(std::string_view text);
    // Until the server has told its time, this is the time since start.
    double GetApproximateCurrentServerTime() const;

    // Seconds since 1970, which a float would round to minutes.
    double serverTime = 0;
    double serverStartTime = 0;

private:
    // The name is that of the request in the log.
    void Post(std::string_view name, int requestType, std::vector<engine::FormSection> fields, TextCallback onAnswer,
              TextCallback onError = {});
    void OnRequestServerTimeAnswer(const std::string& text);

    std::string _hardwareId;
    TimeCallback RequestServerTimeCallback;
};

}  // namespace contests
