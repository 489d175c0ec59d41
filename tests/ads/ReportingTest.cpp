/*
 * Checks what LTVClient sends over HTTP against the exact bodies that the reporting service reads.
 * The tests call the client around a started game and recover method, name and body from
 * requests.log. They also cover where the player's identifier comes from, and a start during which
 * the service stalls or fails.
 */
#include "ads/reporting/LTVClient.h"
#include "engine/data/Json.h"
#include "engine/data/Md5.h"
#include "engine/data/Strings.h"
#include "platform/ISystemInfo.h"
#include "platform/Services.h"
#include "support/Present.h"
#include "support/game/StartedGameTest.h"

namespace ads {
namespace {

class ReportingTest : public StartedGameTest {
protected:
    // What has reached the reporting service, as "METHOD name body".
    std::vector<std::string> Received() {
        // Lets requests that are still under way reach the log before it is read.
        RunSeconds(0.2);
        constexpr std::string_view PREFIX = "/controller/";
        std::vector<std::string> received;
        const std::string log = ContentsOf(home / "requests.log");
        for (const std::string& line : engine::Split(log, '\n', engine::EmptyParts::Drop)) {
            const auto request = engine::Json::Parse(line);
            if (const std::string path = request["path"].AsString(); path.starts_with(PREFIX)) {
                received.push_back(request["method"].AsString() + " " + path.substr(PREFIX.size()) + " " +
                                   request["body"].AsString());
            }
        }
        return received;
    }
};

TEST_F(ReportingTest, TheServiceGetsExactlyTheBodiesThatItReads) {
    // Has to be stored before Start, which otherwise makes an identifier from the device, as the
    // next test shows.
    engine::Preferences::SetString("IDENTIFIER_FOR_LTV_CLIENT", "kept");
    Start();
    LTVClient::OnShowAds(AdsType::grid_cross_promotion, "http://a/b.png", "our.app");
    // An empty address does not count as incomplete data: the click is still sent, but with the
    // package name left out as well.
    LTVClient::OnClickAds(AdsType::full_screen_cross_promotion, "", "our.app");
    LTVClient::OnShowAds(AdsType::rewarded, std::nullopt, std::nullopt);
    // The é is two bytes in UTF-8 but arrives as one question mark, so characters and not bytes
    // are replaced.
    LTVClient::OnUserActions({"open", "fée", false});
    ExpectError("Incomplete data for cross-promotion");
    LTVClient::OnShowAds(AdsType::grid_cross_promotion, "http://a/b.png", std::nullopt);

    const std::string user = R"({"userId":"kept","packageName":"com.mopplewick.pimbodolls","storeType":2})";
    // A superset will do, because the game sends requests of its own.
    EXPECT_THAT(
        Received(),
        testing::IsSupersetOf<std::string>({
            R"(POST GetConfigByAppName {"PackageName":"com.mopplewick.pimbodolls","Store":"GooglePlay","isHaveFullScreen":true})",
            "PUT ApplicationStart " + user,
            R"(PUT AdShow {"appInfo":)" + user + R"(,"adsType":4,"urlPlusPackageName":"http://a/b.png+our.app"})",
            R"(PUT AdClick {"appInfo":)" + user + R"(,"adsType":3,"urlPlusPackageName":""})",
            R"(PUT AdShow {"appInfo":)" + user + R"(,"adsType":1,"urlPlusPackageName":""})",
            R"(PUT UserAction {"userAppInfo":)" + user +
                R"(,"actionType":"open","actionParams":{"actionId":"f?e","isSuccessful":false}})",
        }));
    // The grid and the rewarded advert make two; the call without a package was logged and not
    // sent.
    EXPECT_EQ(Server().RequestCount("/controller/AdShow"), 2);
}

TEST_F(ReportingTest, ANewPlayerIsKnownByADigestOfTheDevice) {
    // A call that comes too early is just logged and must not keep Start from storing the
    // identifier.
    ExpectError("must be called before calling OnApplicationStart method.");
    LTVClient::OnApplicationStart();
    Start();
    EXPECT_EQ(engine::Preferences::GetString("IDENTIFIER_FOR_LTV_CLIENT"),
              engine::Md5(platform::Services::Get<platform::ISystemInfo>().DeviceId()));
}

TEST_F(ReportingTest, TheGameStartsWithoutOffersWhenTheServiceIsSilentOrFails) {
    Server().Override().Stall("/controller/GetConfigByAppName");
    Server().Override().Fail("/controller/ApplicationStart");
    ExpectError("Ex in Put Request ,Url = ");
    Launch();
    // The offers' request gets no answer at all, so the start has to give up on it within these 15
    // s.
    EXPECT_TRUE(RunUntil([] { return core::Game().IsStarted(); }, 15));
    RunSeconds(0.2);
    EXPECT_THAT(core::Game().crossPromoOffers, testing::IsEmpty());
}

}  // namespace
}  // namespace ads
