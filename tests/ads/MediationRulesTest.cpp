/*
 * Pins the rules by which adverts are configured, chosen and loaded, without starting the game.
 * The earlier tests feed small JSON placements or plain numbers straight into the code that reads,
 * validates, draws and sizes. The rewarded-unit tests put a hand-driven network in the place of a
 * real one: the test itself fires the answer to a load, the close and the reward, and lets a
 * chosen time pass between them.
 */
#include "ads/custom/AdMobBannerSizeProvider.h"
#include "ads/custom/CustomAds.h"
#include "ads/mediation/AdProvidersManager.h"
#include "ads/mediation/ProviderConfigValidator.h"
#include "ads/providers/AdMobProvider.h"
#include "ads/providers/NetworkUnits.h"
#include "engine/data/Record.h"
#include "engine/render/Screen.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAdsPlugin.h"
#include "support/EngineTest.h"

namespace ads {
namespace {

using platform::AdError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Takes the inside of the JSON array, so several sources are passed with commas between them and
// an empty string gives none. A name that cannot be read throws engine::DataError from here.
AdPlacement Placement(const std::string& sources, const std::string& type = "RewardedVideo") {
    return engine::FromJson<AdPlacement>(R"({"sources":[)" + sources + R"(],"placementType":")" + type + R"("})");
}

using MediationRules = EngineTest;

TEST_F(MediationRules, ProvidersAndPlacementsAreReadByExactNameOrNumberAndWrittenByName) {
    // "4" is read as CrossPromo and "1" as Interstitial, and both are written back by name. 7 has
    // no name and stays a number, while an empty source becomes provider 0 with weight 0.
    EXPECT_EQ(engine::ToJson(Placement(R"({"providerName":"4","weight":0.5},{"providerName":"7"},{})", "1")),
              R"({"sources":[{"providerName":"CrossPromo","weight":0.5},{"providerName":"7","weight":0.0},)"
              R"({"providerName":"0","weight":0.0}],"placementType":"Interstitial"})");
    // Differs from CrossPromo in case alone, which is enough to refuse it.
    EXPECT_THAT([] { Placement(R"({"providerName":"crosspromo"})"); },
                ThrowsMessage<engine::DataError>(HasSubstr("Cannot parse providerName 'crosspromo' into AdProvider")));
    EXPECT_THROW(Placement("", ""), engine::DataError);
}

TEST_F(MediationRules, EachSourceUsesUpOneKeyAndTheRestAreDropped) {
    // Validate edits this list. The one source for provider 1 takes the first key that matches, so
    // "second" goes along with the Yandex key, and the CrossPromo source passes without a key.
    std::vector<AdProviderKey> keys{
        {AdProvider::Yandex, "unused"}, {AdProvider::GoogleAdMob, "first"}, {AdProvider::GoogleAdMob, "second"}};
    ExpectError("You have keys, but don't use them");
    ProviderConfigValidator::Validate({Placement(R"({"providerName":"1"},{"providerName":"CrossPromo"})")}, keys);
    EXPECT_THAT(keys, ElementsAre(testing::Field(&AdProviderKey::mainKey, "first")));
    // Just the key of provider 1 is left by now, so provider 2 finds none.
    EXPECT_THROW(ProviderConfigValidator::Validate({Placement(R"({"providerName":"2"})")}, keys),
                 std::invalid_argument);
}

TEST_F(MediationRules, ProvidersAreDrawnByWeight) {
    const auto placement =
        Placement(R"({"providerName":"2","weight":0},{"providerName":"1","weight":3},{"providerName":"4","weight":1})");
    std::map<AdProvider, int> draws;
    // The weights 0, 3 and 1 add up to 4, so CrossPromo should get a quarter of the 4000 draws.
    // The margin of 100 is more than three standard deviations (about 27 each), which leaves room
    // for chance.
    for (int draw = 0; draw < 4000; ++draw) {
        ++draws[AdProvidersManager::GetRandomProviderByWeight(placement.sources)];
    }
    EXPECT_EQ(draws[AdProvider::Yandex], 0);
    EXPECT_NEAR(draws[AdProvider::CrossPromo], 1000, 100);
}

TEST_F(MediationRules, TheRatingFollowsTheAge) {
    using enum platform::AdContentRating;
    // The ages stand on both sides of each change: the rating moves at 13, 17 and 26, the flag
    // beside it at 17 alone.
    const std::pair<int, platform::AdRequestConfiguration> cases[] = {
        {12, {G, true}}, {13, {PG, true}}, {16, {PG, true}}, {17, {T, false}}, {25, {T, false}}, {26, {MA, false}}};
    for (const auto& [age, expected] : cases) {
        EXPECT_EQ(RequestConfigurationFor(age), expected) << age;
    }
}

TEST_F(MediationRules, TheBannerGrowsWithTheScreen) {
    // The height grows as the density falls, since the same pixels then make more dp. 285 and 284
    // pin one step exactly; the other lies somewhere between 500 and 512.
    for (const auto& [dpi, height] : {std::pair(512, 32), {500, 50}, {285, 50}, {284, 90}}) {
        engine::Screen::SetDpi(static_cast<float>(dpi));
        EXPECT_EQ(AdMobBannerSizeProvider::BannerHeightInDP(), height) << dpi;
    }
}

TEST_F(MediationRules, ThePluginNeedsInitializingAndThenReachesTheListener) {
    struct Listener final : IAdsListerner {
        void onAdReady() override { heard += "ready"; }
        void onAdError() override { heard += "error"; }
        void onAdClosed() override { heard += "closed"; }
        std::string heard;
    };
    platform::Services::Set<platform::IAdsPlugin>(std::make_shared<platform::DesktopAdsPlugin>());
    // Registering the plugin is not enough: until initialize has run, a call throws.
    EXPECT_THROW(CustomAds::showInterstitial(), std::logic_error);
    CustomAds::initialize();
    const auto listener = std::make_shared<Listener>();
    CustomAds::cacheInterstitial(listener);
    // No frame runs after the request, so the listener must have been told before
    // cacheInterstitial returned.
    EXPECT_EQ(listener->heard, "error");
}

// A network, and its one advert, whose every answer the test gives.
struct ManualNetwork final : platform::IAdNetwork, platform::ILoadedAd {
    void SetRequestConfiguration(const platform::AdRequestConfiguration& /*configuration*/) override {}
    void Initialize(std::function<void()> /*onStarted*/) override {}
    // Keeps the latest callback alone, so a load must be answered before the next one replaces it.
    void Load(platform::AdFormat /*format*/, const std::string& /*unitId*/, LoadCallback callback) override {
        answerLoad = callback;
    }
    bool CanShow() const override { return true; }
    void Listen(std::function<void()> onClosed, std::function<void(std::optional<AdError>)> /*onFailed*/) override {
        close = onClosed;
    }
    void Show(std::function<void(platform::AdReward)> onReward) override { reward = onReward; }
    void Destroy() override {}

    LoadCallback answerLoad;
    std::function<void()> close;
    std::function<void(platform::AdReward)> reward;
};

class RewardedUnitTest : public EngineTest {
protected:
    // The body runs after both members are built, so the unit's constructor cannot count on
    // finding this network.
    RewardedUnitTest() { platform::Services::Set<platform::IAdNetwork>(network); }

    std::shared_ptr<ManualNetwork> network = std::make_shared<ManualNetwork>();
    RewardedUnit unit{"key"};
};

TEST_F(RewardedUnitTest, ARewardCountsUntilHalfASecondAfterTheClose) {
    std::vector<bool> watched;
    unit.AdShown.Subscribe(&unit, [&watched](IAdUnit& /*unit*/, bool counts) { watched.push_back(counts); });
    // The reward comes 0.3 s after the close in the first round and 0.6 s in the second, on either
    // side of the half second. Each round reports once, first true and then false.
    for (const double delay : {0.3, 0.6}) {
        unit.InstantShowAd();
        network->answerLoad(network, std::nullopt);
        // Gives the unit frames in which to take up the advert. Until it has called Listen and
        // Show, close and reward are empty functions, and calling one would throw.
        RunFrames();
        network->close();
        RunSeconds(delay);
        network->reward({});
        RunSeconds(1);
    }
    EXPECT_THAT(watched, ElementsAre(true, false));
}

TEST_F(RewardedUnitTest, ItRestsAfterAFailedLoadAndGivesUpAtTheThirdNoFill) {
    // Misses are counted in total, not in a row: the NETWORK failure between them does not reset
    // the count, so the fourth failure, the third NO_FILL, ends the unit. The last row shows that
    // a later failure of another kind does not revive it.
    const std::pair<int, bool> comesBack[] = {{AdError::NO_FILL, true},
                                              {AdError::NETWORK, true},
                                              {AdError::NO_FILL, true},
                                              {AdError::NO_FILL, false},
                                              {AdError::NETWORK, false}};
    for (const auto& [code, expected] : comesBack) {
        unit.LoadAd();
        network->answerLoad(nullptr, AdError{code});
        // Still resting at 9 s and, unless it has given up, back by 11 s.
        RunSeconds(9);
        EXPECT_FALSE(unit.IsAvailable());
        RunSeconds(2);
        EXPECT_EQ(unit.IsAvailable(), expected);
    }
}

}  // namespace
}  // namespace ads
