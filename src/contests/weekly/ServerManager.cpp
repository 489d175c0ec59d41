/*
 * Turns the game's contest requests into form posts and hands the answers on. The public methods
 * collect their fields and pass them to Post, which adds the request type, sends the form and logs
 * the outcome. Time answers are parsed here and set the clock behind
 * GetApproximateCurrentServerTime, while vote and upload answers go to the contest manager. The
 * requests identify the player by GetHardwareId, which creates the id on first use and stores it.
 */
#include "contests/weekly/ServerManager.h"

#include "contests/weekly/ContestAnswers.h"
#include "contests/weekly/ContestManager.h"
#include "core/configuration/ApplicationSettingsObject.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/web/WebAssetLoader.h"
#include "engine/async/Time.h"
#include "engine/data/DataError.h"
#include "engine/data/Log.h"
#include "engine/data/Md5.h"
#include "engine/data/Preferences.h"
#include "platform/ISystemInfo.h"
#include "platform/Services.h"

namespace contests {
namespace {

using core::BuildSettings;
using core::Game;

constexpr int TIMEOUT_SECONDS = 5;
constexpr std::size_t SIGNED_OFFSET = 100;

// Appends the chosen bytes to the salt as decimal numbers without separators, so bytes 7 and 12
// add "712", and digests the result. The picture must have at least 100 bytes, or substr throws;
// SendContestant checks for 110 beforehand.
std::string IntegrityCode(std::string_view png) {
    std::string text = BuildSettings().contestSalt;
    // Read as unsigned, so that a byte of 0xFF adds "255" and not "-1".
    for (const unsigned char byte : png.substr(0, ServerManager::SMALLEST_PICTURE_BYTES).substr(SIGNED_OFFSET)) {
        text += std::to_string(byte);
    }
    return ServerManager::CreateMD5(text);
}

}  // namespace

void ServerManager::RequestServerTime(TimeCallback callback) {
    // There is room for one callback, so a newer request replaces that of an earlier one still
    // under way.
    RequestServerTimeCallback = std::move(callback);
    Post("RequestServerTime", REQUEST_TYPE_GET_SERVER_TIME, {{"user_id", GetHardwareId()}},
         [this](const std::string& text) { OnRequestServerTimeAnswer(text); });
}

void ServerManager::OnRequestServerTimeAnswer(const std::string& text) {
    TimeAnswer answer;
    try {
        answer = TimeAnswer::Parse(text);
    } catch (const engine::DataError& error) {
        engine::LogError("ServerManager OnRequestServerTimeError: {}", error.what());
        // An unreadable answer leaves the earlier times as they were, and the callback is not
        // called.
        return;
    }
    serverTime = static_cast<double>(answer.serverTime);
    // The server's time at the moment the game started: an answer of 1000 after 40 seconds of
    // running gives 960, and at 55 seconds the approximate time is 960 + 55 = 1015.
    serverStartTime = serverTime - engine::Time::SinceStart();
    if (RequestServerTimeCallback) {
        RequestServerTimeCallback(answer.serverTime, serverStartTime, answer.weekNumber, answer.contestStatus,
                                  answer.timeNextStatus, answer.timeNextStatus2);
    }
}

void ServerManager::RequestCurrentStatus(TextCallback OnSuccess, TextCallback OnError) {
    Post("GetCurrentStatus", REQUEST_TYPE_GET_CURRENT_STATUS,
         {{"user_id", GetHardwareId()}, {"package_name", BuildSettings().packageNameCrossPlatform}},
         std::move(OnSuccess), std::move(OnError));
}

void ServerManager::SendContestant(const std::string& imageData, const std::string& effectKey,
                                   const std::string& hardwareID) {
    if (imageData.size() < SMALLEST_PICTURE_BYTES) {
        engine::LogError("ServerManager OnSendContestantError: the picture is too short to be signed");
        return;
    }
    std::vector<engine::FormSection> fields{{"user_id", hardwareID.empty() ? GetHardwareId() : hardwareID},
                                            {"image_data", imageData},
                                            {"code", IntegrityCode(imageData)}};
    // Without an effect the field is left out altogether instead of being sent empty.
    if (!effectKey.empty()) fields.push_back({"effect_key", effectKey});
    Post("SendContestant", SEND_CONTESTANT, std::move(fields), [](const std::string& text) {
        // One answer can name several saved images, and each is reported on its own.
        for (const std::string& url : SavedImagesOf(text)) Game().contestManager->SuccessfullySentDollToContest(url);
    });
}

void ServerManager::Vote(const std::string& candidateID, bool plus, bool cancel) {
    std::vector<engine::FormSection> fields{{"user_id", GetHardwareId()}, {"candidate_id", candidateID}};
    // A cancelled vote keeps the request type of the vote it takes back: cancelling a minus is
    // VOTE_MINUS with this field added.
    if (cancel) fields.push_back({"cancel", "1"});
    Post("Vote", plus ? VOTE_PLUS : VOTE_MINUS, std::move(fields),
         [=](const std::string& text) { Game().contestManager->Voted(candidateID, plus, cancel, text); });
}

void ServerManager::SendMyMoneyStatistics(TextCallback OnSuccess, TextCallback OnError) {
    Post("SendMyMoneyStatistics", SEND_MONEY_DATA,
         {{"coins", std::to_string(Game().Money())},
          {"diamonds", std::to_string(Game().Diamonds())},
          {"user_id", GetHardwareId()}},
         std::move(OnSuccess), std::move(OnError));
}

void ServerManager::Post(std::string_view name, int requestType, std::vector<engine::FormSection> fields,
                         TextCallback onAnswer, TextCallback onError) {
    // Built as a string of its own because the callbacks outlive this call, and a string_view
    // would not keep the name alive.
    const std::string prefix = fmt::format("ServerManager On{}", name);
    fields.insert(fields.begin(), {"request_type", std::to_string(requestType)});
    // All requests have the same address, so the loader must not take one for a repeat of another.
    core::WebAssetLoader::Unshared(BuildSettings().contestServerURL, engine::HttpMethod::Post)
        .Body(std::move(fields))
        .Timeout(TIMEOUT_SECONDS)
        .OnTextReceived(this,
                        [=](const std::string& text) {
                            if (requestType == REQUEST_TYPE_GET_SERVER_TIME) {
                                core::DebugLog::LogFormat("{}Answer: {}", prefix, text);
                            } else {
                                engine::Log("{}Answer: {}", prefix, text);
                            }
                            // Calling an empty std::function throws, so both callbacks are checked
                            // first.
                            if (onAnswer) onAnswer(text);
                        })
        .OnError(this,
                 [=](const core::FinishedRequest& failed) {
                     engine::LogError("{}Error: {}: {}", prefix, failed.url, failed.error);
                     if (onError) onError(failed.error);
                 })
        .Run();
}

const std::string& ServerManager::GetHardwareId() {
    // Looks in memory, then in the preferences, and only then derives the id from the device. Once
    // stored, the id stays the same even if the device later reports another one.
    if (_hardwareId.empty()) _hardwareId = engine::Preferences::GetString(HARDWARE_ID_KEY);
    if (_hardwareId.empty()) {
        const std::string deviceId = platform::Services::Get<platform::ISystemInfo>().DeviceId();
        _hardwareId = BuildSettings().packageNameCrossPlatform + "_" + CreateMD5(deviceId);
        core::DebugLog::Log("ServerManager hardwareId: " + _hardwareId);
        engine::Preferences::SetString(HARDWARE_ID_KEY, _hardwareId);
        engine::Preferences::Save();
    }
    return _hardwareId;
}

std::string ServerManager::CreateMD5(std::string_view text) {
    return engine::Md5(text);
}

double ServerManager::GetApproximateCurrentServerTime() const {
    return serverStartTime + engine::Time::SinceStart();
}

}  // namespace contests
