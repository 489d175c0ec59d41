/*
 * Drives whole advert requests through the started game and collects the statuses that come back.
 * A test usually arranges the server's answers and the behaviour of the adverts before Start,
 * makes a request, then checks the screen, device.log and requests.log. Between them the tests
 * cover the fallback on the cross-promotion creative, adverts that stall, fail or come too late,
 * and requests that are refused. A refused request returns false and adds no status.
 */
#include "ads/creative/FullscreenCreativeView.h"
#include "ads/crosspromo/AppsCrossPromoConfig.h"
#include "ads/mediation/AdMediatorInteraction.h"
#include "support/Present.h"
#include "support/game/StartedGameTest.h"

namespace ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives a path on disk, not a web address, which is what lets the tests tell a local picture from
// a downloaded one.
std::string PromoPath(const std::string& app) {
    return server::ShippedDocuments() / "promo" / (app + "-full.png");
}

class MediatorTest : public StartedGameTest {
protected:
    // The result says just whether the request began. How it ended comes through the callback into
    // statuses, often many frames later.
    bool Request(PlacementType placement = PlacementType::RewardedVideo) {
        return AdMediatorInteraction::ShowInstantLoadAd(placement,
                                                        [this](AdShowStatus status) { statuses.push_back(status); });
    }

    // Configures the rewarded placement alone. The wait is pasted in as a bare JSON number of
    // seconds, the time that a unit gets to load before the mediator moves on.
    void ServeSources(const std::string& sources, const std::string& wait = "4") {
        Server().Override().Answer("/config/ads.json",
                                   R"({"adPlacements":[{"placementType":"RewardedVideo","sources":[)" + sources +
                                       R"(]}],"additionalAdMediatorSettings":{"waitToLoadAdUnit":)" + wait + "}}");
    }

    // The list opens with a null, so the tests that use this also have the game pass over an empty
    // entry. The fields follow a comma and must hold at least one JSON member.
    void ServeCreative(const std::string& fields) {
        Server().Override().Answer("/controller/GetConfigByAppName",
                                   R"({"FullScreenItemsList":[null,{"PackageName":"our.app","W":1,)" + fields + "}]}");
    }

    // The second after Start leaves time for both formats to come back empty before a test makes
    // its request.
    void StartWithoutFill() {
        Play("adverts rewarded no-fill\nadverts interstitial no-fill");
        Start();
        RunSeconds(1);
    }

    std::vector<AdShowStatus> statuses;
};

TEST_F(MediatorTest, WithoutFillTheCreativeShowsAndItsShowAndClickAreReported) {
    ServeCreative(R"("Payload":"a b;c","ImagePath":")" + Server().BaseUrl() + R"(/promo/rocket-full.png?v=2")");
    StartWithoutFill();
    ASSERT_TRUE(Request());
    // The background is checked first because it goes once the creative is up. The picture counts
    // as rocket-full although its address ends in a query. The log stores a request's body as a
    // string within JSON, hence the escaped quotes in the adsType pattern.
    Play(R"(expect AdMediatorAnimatedBackground
            until FullscreenCreativeView/crossPromoPlace rocket-full
            expect-gone AdMediatorAnimatedBackground
            expect-gone loadingCircle
            tap FullscreenCreativeView/tapArea
            wait 0.2
            expect-gone FullscreenCreativeView
            expect-file device.log '"package":"our.app","payload":"a b;c"'
            expect-file requests.log '\"adsType\":3,\"urlPlusPackageName\":\"http'
            expect-requests /controller/AdShow 1
            expect-requests /controller/AdClick 1)");
    EXPECT_THAT(statuses, ElementsAre(AdShowStatus::Success));
}

TEST_F(MediatorTest, TheCreativeLeavesOutAppsThatAreInstalled) {
    ServeSources(R"({"providerName":"CrossPromo","weight":1})");
    // With CrossPromo as the sole source, the keys of other providers go unused, which is logged
    // as an error.
    AllowError("don't use them in online configuration");
    Play("device installed com.mopplewick.pimbobakeryan com.mopplewick.pimborocketan");
    Start();
    // Four rounds, so that an installed app cannot stay out merely by luck or by its place in the
    // list.
    for (int show = 0; show < 4; ++show) {
        ASSERT_TRUE(Request());
        Play(R"(until FullscreenCreativeView/crossPromoPlace
                until-gone loadingCircle
                expect FullscreenCreativeView/crossPromoPlace aquarium-full
                tap FullscreenCreativeView/closeButton
                wait 0.2)");
    }
    EXPECT_THAT(statuses, ElementsAre(AdShowStatus::Success, AdShowStatus::Success, AdShowStatus::Success,
                                      AdShowStatus::Success));
}

TEST_F(MediatorTest, APlacementThatDoesNotNameTheCreativeStillFallsBackOnIt) {
    // CrossPromo is named under the rewarded placement alone, and with weight 0, yet the
    // interstitial request must still reach it.
    Server().Override().Answer("/config/ads.json", R"({"adPlacements":[
        {"placementType":"RewardedVideo","sources":[{"providerName":"GoogleAdMob","weight":1},
                                                     {"providerName":"CrossPromo","weight":0}]},
        {"placementType":"Interstitial","sources":[{"providerName":"GoogleAdMob","weight":1}]}],
        "additionalAdMediatorSettings":{"waitToLoadAdUnit":4}})");
    Play("adverts interstitial no-fill");
    Start();
    RunSeconds(1);
    ASSERT_TRUE(Request(PlacementType::Interstitial));
    Play(R"(until FullscreenCreativeView/crossPromoPlace
            expect-file device.log '"format":"interstitial"'
            tap FullscreenCreativeView/closeButton
            wait 0.2
            expect-gone FullscreenCreativeView
            expect-requests /controller/AdShow 1)");
    EXPECT_THAT(statuses, ElementsAre(AdShowStatus::Success));
    // Rewarded adverts were not told to run dry, so falling back on one instead of the creative
    // would leave its format in the log.
    EXPECT_EQ(ContentsOf(home / "device.log").find(R"("format":"rewarded")"), std::string::npos);
}

TEST_F(MediatorTest, AnOfferCannotNameALocalFileOrOpenAnythingButTheWeb) {
    // The sprite path names a picture that does exist, so a creative that took the server's word
    // for it would show the rocket. The loading circle that is still there after a second proves
    // that it did not.
    ServeCreative(R"("ImagePath":"no address","URL":"file:///etc/passwd","imageSpritePath":")" + PromoPath("rocket") +
                  R"(")");
    StartWithoutFill();
    ASSERT_TRUE(Request());
    Play("until FullscreenCreativeView\nwait 1\nexpect loadingCircle\ntap FullscreenCreativeView/tapArea\nwait 0.2");
    EXPECT_THAT(ContentsOf(home / "device.log"), testing::Not(testing::HasSubstr("link.open")));
    // The tap ends the request as a success even though no link was opened.
    EXPECT_THAT(statuses, ElementsAre(AdShowStatus::Success));
}

TEST_F(MediatorTest, APictureAddressCannotNameTheSave) {
    // The server would answer with a real picture, so the circle cannot be blamed on a bad
    // download: the count of 0 shows that the address was not even asked for. The last check reads
    // the save to see that its money is untouched.
    Server().Override().Answer("/save.json", ContentsOf(PromoPath("rocket")));
    ServeCreative(R"("ImagePath":")" + Server().BaseUrl() + R"(/save.json")");
    StartWithoutFill();
    ASSERT_TRUE(Request());
    Play(R"(until FullscreenCreativeView
            wait 1
            expect loadingCircle
            expect-requests /save.json 0
            expect-json game/save.json /money 50)");
}

TEST_F(MediatorTest, TheCreativeWaitsForThePictureOfTheOfferOnShowAndNoOther) {
    Start();
    // The earlier offer gets its picture after it has been replaced, and the circle must stay. The
    // current offer gets its own after SetCrossPromoOffer, so the view has to notice the change by
    // itself.
    const auto earlier = std::make_shared<ProjectCrossPromoCreativeOffer>();
    const auto current = std::make_shared<ProjectCrossPromoCreativeOffer>();
    core::Game().fullscreenCreativeView->Show();
    core::Game().fullscreenCreativeView->SetCrossPromoOffer(earlier);
    core::Game().fullscreenCreativeView->SetCrossPromoOffer(current);
    earlier->imageSpritePath = PromoPath("rocket");
    Play("wait 0.2\nexpect FullscreenCreativeView/loadingCircle");
    current->imageSpritePath = PromoPath("bakery");
    Play("wait 0.2\nexpect crossPromoPlace bakery-full\nexpect-gone FullscreenCreativeView/loadingCircle");
}

TEST_F(MediatorTest, AStalledUnitGivesWayToTheNextAndAFailedInterstitialCountsAsWatched) {
    Play("adverts rewarded stall\nadverts interstitial fail");
    Start();
    RunFrames();
    ASSERT_TRUE(Request());
    // The stalled unit is still being waited for at 3.9 s. Within the next second its time runs
    // out and the failing interstitial has its turn, whose failure is reported as Success.
    Play("wait 3.9\nexpect AdMediatorAnimatedBackground\nwait 1\nexpect-gone AdMediatorAnimatedBackground");
    EXPECT_THAT(statuses, ElementsAre(AdShowStatus::Success));
}

TEST_F(MediatorTest, ARewardedAdvertThatFailsToShowCountsAsSkipped) {
    Play("adverts rewarded fail");
    Start();
    RunFrames();
    ExpectError("Rewarded Ad failed to show: ");
    ASSERT_TRUE(Request());
    RunSeconds(1);
    // Unlike a failed interstitial, a failed rewarded advert does not count as watched, though the
    // player skipped nothing.
    EXPECT_THAT(statuses, ElementsAre(AdShowStatus::SkippedByUser));
}

// A load that gives no advert to show, or one that cannot be shown, leaves the late reward to the next advert.
TEST_F(MediatorTest, ALateRewardIsKeptForTheNextRewardedAdvertThatShows) {
    Play("adverts rewarded fail\nadverts rewarded reward-after-close 0.3");
    Start();
    RunFrames();
    ExpectError("Rewarded Ad failed to show: ");
    ASSERT_TRUE(Request());
    RunSeconds(1);

    // Lifts the failure alone; the late reward that was set before Start must still be pending. It
    // comes 0.3 s after the close, within the half second for which a rewarded unit still accepts
    // it, so the second status is Success.
    Play("adverts rewarded serve");
    ASSERT_TRUE(Request());
    Play("wait 2\nexpect-gone SampleAdvert");
    EXPECT_THAT(statuses, ElementsAre(AdShowStatus::SkippedByUser, AdShowStatus::Success));
}

TEST_F(MediatorTest, AnAdvertThatComesTooLateServesTheNextRequest) {
    // No placement names CrossPromo here, so the creative cannot step in when 0.1 s proves too
    // short for the advert.
    ServeSources(R"({"providerName":"GoogleAdMob","weight":1})", "0.1");
    Start();
    RunFrames();
    ASSERT_TRUE(Request());
    Play("wait 1\nexpect-gone SampleAdvert\nexpect-gone AdMediatorAnimatedBackground");
    EXPECT_THAT(statuses, ElementsAre(AdShowStatus::NoAvailableAds));
    ASSERT_TRUE(Request());
    // The advert that missed the first request is kept, so it shows at once, with no frame run in
    // between.
    EXPECT_TRUE(IsVisible("SampleAdvert/closeButton"));
}

TEST_F(MediatorTest, AnUnavailableProviderStaysOutAndARequestThatCannotStartLeavesTheGamePlayable) {
    StartWithoutFill();
    ASSERT_TRUE(Request());
    Play("until FullscreenCreativeView\ntap FullscreenCreativeView/closeButton\nwait 0.1");
    statuses.clear();

    // The providers that could serve have just been used or found empty, so there is no weight
    // left to draw from.
    ExpectError("Total weight must be greater than zero.");
    EXPECT_FALSE(Request());
    // Long enough for units to come back from their rest. An advert then counts as available, yet
    // the request is still refused, so callers must look at the result of the request itself.
    RunSeconds(11);
    EXPECT_TRUE(AdMediatorInteraction::IsHaveAvailableAd());
    EXPECT_FALSE(Request());
    ExpectError("no such placement");
    EXPECT_FALSE(Request(PlacementType::Banner));
    // Closing the creative is not a click, and a refused request must not leave its background
    // over the game.
    Play("expect-gone AdMediatorAnimatedBackground\nexpect-requests /controller/AdClick 0");
    EXPECT_THAT(statuses, IsEmpty());
}

TEST_F(MediatorTest, APlacementTypeWithoutAdvertsEndsItsRequestQuietly) {
    std::string placements;
    for (const char* type : {"Banner", "InterstitialRewarded", "NativeAd", "AppOpenAd", "RewardedVideo"}) {
        placements +=
            fmt::format(R"({{"placementType":"{}","sources":[{{"providerName":"GoogleAdMob","weight":1}}]}},)", type);
    }
    // Each entry ends in a comma, and the last one would make the array invalid JSON.
    placements.pop_back();
    Server().Override().Answer("/config/ads.json", R"({"adPlacements":[)" + placements + "]}");
    Start();
    RunFrames();
    // These types are configured with a source, so the refusal comes from the type itself. No
    // ExpectError goes with it, as nothing should be logged.
    for (const PlacementType type : {PlacementType::Banner, PlacementType::InterstitialRewarded,
                                     PlacementType::NativeAd, PlacementType::AppOpenAd}) {
        EXPECT_FALSE(Request(type));
    }
    Play("wait 1\nexpect-gone AdMediatorAnimatedBackground\nexpect-gone SampleAdvert");
    EXPECT_THAT(statuses, IsEmpty());
}

TEST_F(MediatorTest, ABadConfigurationOnlyCostsTheAdverts) {
    // There is no key for Yandex, so validation fails and the mediator does not start. The report
    // of ApplicationStart shows that the rest of the game's start went on.
    ServeSources(R"({"providerName":"Yandex","weight":1})");
    ExpectError("BUT DON'T HAVE KEY");
    Start();
    ExpectError("the mediator has not started");
    EXPECT_FALSE(Request());
    Play("wait 0.2\nexpect-gone AdMediatorAnimatedBackground\nexpect-requests /controller/ApplicationStart 1");
}

}  // namespace
}  // namespace ads
