/*
 * Takes the game through start-up against a local server whose answers each test bends: failures,
 * stalls, garbage, dated bundles and lists of versions. A test first arranges server answers,
 * cached files and preferences, then lets Start or a script carry the game through loading, and
 * last looks at items, stored keys, files and request counts. A cached bundle is a pair, the file
 * in the data folder and its version number in the preferences, and several tests watch that the
 * two stay in step.
 */
#include "contests/effects/DollEffectsLoader.h"
#include "core/configuration/ApplicationExternalSettings.h"
#include "core/configuration/ApplicationSettingsObject.h"
#include "core/notifications/NotificationManager.h"
#include "core/records/FeatureCategory.h"
#include "core/records/FeatureItem.h"
#include "core/version/GameVersionManager.h"
#include "core/version/UpdateRequiredWindow.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/net/Http.h"
#include "platform/IConsentPlatform.h"
#include "platform/Services.h"
#include "progression/tags/ItemTagsManager.h"
#include "support/Present.h"
#include "support/game/StartedGameTest.h"

namespace {

using namespace core;
using engine::Files;
using engine::Preferences;
using testing::ElementsAre;

class StartUpTest : public StartedGameTest {
protected:
    // Counting tells more than finding would: 0 is a lost item, 1 is right, and 2 is an item added
    // twice.
    static auto ItemsNamed(std::string_view name) {
        return std::ranges::count(Game().dollEditorManager->featureItems, name, &FeatureItem::name);
    }

    // Lays down both halves of a cached bundle. Version 1 matches what the server offers, so the
    // copy counts as current, while 0 makes it out of date although the bytes are the same.
    void CacheRainbowParty(int version) {
        Files::Replace(InData("bundles/rainbowparty"), ContentsOf(server::ShippedDocuments() / "bundles/rainbowparty"));
        Preferences::SetInt("rainbowparty_version", version);
    }

    // Takes one JSON object for the list of versions. The feature and the forcing are both on, so
    // the entry alone decides whether the update is offered or required. Doubled braces are fmt's
    // way to write a single one.
    void PublishVersion(std::string_view version) {
        Server().Override().Answer(
            "/config/versions.json",
            fmt::format(R"({{"featureEnabled":true,"forcePlayerToMajorUpdates":true,"versions":[{}]}})", version));
    }
};

// The failed attempt gives the shipped items their tags before the bundles are there; the retry gives the bundles'
// items theirs too, and the shipped ones none twice.
TEST_F(StartUpTest, ARetryCompletesStartUpAndDoublesNothing) {
    Server().Override().Answer("/config/item-tags.json",
                               R"({"ItemsList":[{"ID":"05_001","tags":["star"]},{"ID":"10_101","tags":["sweet"]}]})");
    // The tap at 10,10 must not start an attempt. The three requests counted afterwards are the
    // first attempt, the retry that still fails, and the retry after the server is restored.
    Play(R"(server fail /config/updates.json
            until InfoWindow/text="Try again"
            wait 1
            expect WhiteBG
            tap 10,10
            tap InfoWindow/text="Try again"
            wait 2
            server restore /config/updates.json
            tap InfoWindow/text="Try again")");
    Start();
    Play("expect-gone WhiteBG\nexpect-gone InfoWindow\nexpect-requests /config/updates.json 3");

    const auto& items = Game().dollEditorManager->featureItems;
    for (const auto& item : items) EXPECT_EQ(ItemsNamed(item->name), 1) << item->name;
    const auto& categories = Game().dollEditorManager->featureCategories;
    for (const auto& category : categories) {
        EXPECT_EQ(std::ranges::count(categories, category->id, &FeatureCategory::id), 1) << category->id;
    }
    // 09_101 comes with the rainbowparty bundle, so this shows that the retry fetched the bundles
    // as well.
    EXPECT_EQ(ItemsNamed("09_101"), 1);
    EXPECT_THAT(FindItem(items, "05_001")->tags, ElementsAre("star"));
    EXPECT_THAT(FindItem(items, "10_101")->tags, ElementsAre("sweet"));
    EXPECT_TRUE(Game().FirstRun);
}

// Two entries for one item are appended and not merged into a set, so star appears twice. The
// retry test above needs the opposite for a single entry that is applied again.
TEST_F(StartUpTest, EveryEntryForAnItemAddsItsTagsInOrder) {
    Server().Override().Answer("/config/item-tags.json", R"({"ItemsList":[{"ID":"05_001","tags":["star","moon"]},
                                                                        {"ID":"05_001","tags":["star","sun"]}]})");
    Start();
    EXPECT_THAT(FindItem(Game().dollEditorManager->featureItems, "05_001")->tags,
                ElementsAre("star", "moon", "star", "sun"));
}

TEST_F(StartUpTest, ARetryWhileOtherDownloadsAreUnderWayLosesNoneOfThem) {
    // The updates document fails while the bundles hang, so the retry begins with downloads still
    // pending. The last restore names no address and lets the stalled ones go on.
    Play(R"(server fail /config/updates.json
            server stall /bundles/*
            until-reachable InfoWindow/okButton
            wait 1
            server restore /config/updates.json
            tap InfoWindow/okButton
            wait 1
            server restore)");
    Start();
    Play("wait 1");
    EXPECT_TRUE(Game().dollEffectsLoader->DollEffectsLoaded());
    // Makes sure that the loop below has something to check, as it would pass on an empty list.
    EXPECT_GT(Game().dollEffectsLoader->EffectsIdsSequence().size(), 1U);
    for (const std::string& id : Game().dollEffectsLoader->EffectsIdsSequence()) {
        EXPECT_EQ(ItemsNamed("ef_" + id), 1) << id;
    }
    EXPECT_THAT(Game().tagsManager->GetAllAvailableTagIds(), testing::Not(testing::IsEmpty()));
}

// Asks for each address directly and does not wait for the game to use it, so a document that the
// server lacks is named by its address. The folder of the locales is joined to the file name as it
// stands, with no slash added.
TEST_F(StartUpTest, TheLocalServerHasEveryDocumentThatTheBuildNames) {
    Launch();
    const ApplicationSettingsObject& build = BuildSettings();
    for (const std::string& url :
         {build.applicationVersionsUrl, build.externalSettingsURL, build.contentUpdateURL, build.contentTagsConfigUrl,
          build.localeFolderURL + "locale.json", build.dollEffectsURL, build.itemsTagsConfigURL, build.dairyConfigURL,
          build.adsMediationConfigURL, build.gameEventConfigUrl, build.privacyPolicyLink, build.termsOfUseLink,
          build.applicationLink}) {
        EXPECT_EQ(engine::Http::SendBlocking({.url = url}).status, 200) << url;
    }
}

// Each runs with every document but the content update misbehaving.
class BadServerTest : public StartUpTest, public testing::WithParamInterface<const char*> {};

TEST_P(BadServerTest, StillEndsInAStartedGame) {
    Play(fmt::format(fmt::runtime(GetParam()), "/*"));
    // Returning nothing gives no answer in place of the usual one, which exempts the content
    // update from the misbehaviour set above.
    Server().Override().Answer("/config/updates.json", [](const server::Request&) { return std::nullopt; });
    Play("allow-errors\nexpect LoadingScreen");
    // Stalled downloads add up to more than one `until` waits.
    for (int second = 0; second < 600 && !Game().IsStarted(); ++second) Play("wait 1");
    Start();
    // No settings can be read from the server or from a copy here, so 50 is the value that stands
    // without them.
    EXPECT_EQ(Game().settings->MaxDollSlotsCount(), 50);
    EXPECT_TRUE(Game().dollEditorManager->AllBundlesLoaded());
    // A bundle that never arrived whole may leave neither a version nor a file. A version left
    // behind would make the next start take a missing or broken copy for a current one.
    EXPECT_FALSE(Preferences::HasKey("rainbowparty_version"));
    EXPECT_FALSE(Files::Exists(InData("bundles/rainbowparty")));
}

// The last two differ in kind: <garbage> is not JSON at all, while [1] parses but is a list where
// the documents are objects.
INSTANTIATE_TEST_SUITE_P(StartUp, BadServerTest,
                         testing::Values("server fail {}", "server drop {}", "server stall {}", "server trickle {}",
                                         "server answer {} <garbage>", "server answer {} [1]"));

// The copy names only the number of slots. The grid frequency of 4 must therefore come from a
// default, which shows that a partial copy leaves the other settings usable.
TEST_F(StartUpTest, StalledSettingsGiveWayToTheCachedCopy) {
    Files::Replace(InData("config/settings.json"), R"({"maxDollSlotsCount":30})");
    Server().Override().Stall("/config/settings.json");
    Start();
    EXPECT_EQ(Game().settings->MaxDollSlotsCount(), 30);
    EXPECT_EQ(Game().settings->CabinetGridFrequency(), 4);
}

// The first entry has an empty address, the second a date that cannot be read, and the third is
// good. The second and third share one address, yet the item must appear once, and the unreadable
// date must not put the bundle among the later updates.
TEST_F(StartUpTest, OddEntriesOfTheUpdateDoNotStopTheOthers) {
    Server().Override().Answer(
        "/config/updates.json",
        fmt::format(R"({{"updates":[{{"url":""}},{{"url":"{0}","date":"soon"}},{{"url":"{0}"}}]}})",
                    Server().BaseUrl() + "/bundles/rainbowparty"));
    Start();
    EXPECT_EQ(ItemsNamed("09_101"), 1);
    EXPECT_THAT(Game().updatesAfterFirstTime, testing::IsEmpty());
}

// The bundle must be held back completely: no request for it, its name in the list of later
// updates, and a notification on the day it is due.
TEST_F(StartUpTest, ABundleDatedAheadIsAnnouncedAndNotFetched) {
    Start();
    EXPECT_EQ(Server().RequestCount("/bundles/starrynight"), 0);
    EXPECT_THAT(Game().updatesAfterFirstTime, ElementsAre("starrynight"));
    const auto& scheduled = NotificationManager::scheduledNotifications;
    // The notification carries the bundle's name in param1. The assertion that follows must stop
    // the test when none is found, since the end iterator cannot be read.
    const auto announcement = std::ranges::find(scheduled, "starrynight", &ScheduledNotification::param1);
    ASSERT_NE(announcement, scheduled.end());
    EXPECT_EQ(announcement->date, engine::DateTime(2027, 3, 10));
}

// The stored version equals the offered one, so the item has to come from the file without a
// request.
TEST_F(StartUpTest, ACurrentBundleComesFromTheCache) {
    CacheRainbowParty(1);
    Start();
    EXPECT_EQ(Server().RequestCount("/bundles/rainbowparty"), 0);
    EXPECT_EQ(ItemsNamed("09_101"), 1);
}

// Stored 0 is lower than the offered 1, so the bundle is fetched once and the preference moves up
// to 1.
TEST_F(StartUpTest, ARaisedVersionIsFetchedAndThenStored) {
    CacheRainbowParty(0);
    Start();
    EXPECT_EQ(Server().RequestCount("/bundles/rainbowparty"), 1);
    EXPECT_EQ(Preferences::GetInt("rainbowparty_version"), 1);
}

// The old file supplies the item, but the version stays at 0. Storing 1 here would mark the old
// copy as current, and later starts would no longer fetch the newer one.
TEST_F(StartUpTest, AnOldCopyStandsInForTheServerAndKeepsItsVersion) {
    CacheRainbowParty(0);
    Server().Override().Fail("/bundles/rainbowparty");
    Start();
    EXPECT_EQ(ItemsNamed("09_101"), 1);
    EXPECT_EQ(Preferences::GetInt("rainbowparty_version"), 0);
}

// The version claims that the copy is current, so the damage shows only when the file is read.
// File and version have to go together, or the number would vouch for a file that is not there.
TEST_F(StartUpTest, ADamagedCopyIsForgottenWithItsVersion) {
    CacheRainbowParty(1);
    Files::Replace(InData("bundles/rainbowparty"), "half a bundle");
    Start();
    EXPECT_FALSE(Preferences::HasKey("rainbowparty_version"));
    EXPECT_FALSE(Files::Exists(InData("bundles/rainbowparty")));
}

// Removing the key brings the question up. Afterwards it must still be missing, which is not the
// same as the -1 that stands for a child: the question remains unanswered. The script itself
// carries the game to its start, so Start is not called.
TEST_F(StartUpTest, AnUnansweredAgeQuestionStoresNothingAndTheGameStartsAsForAChild) {
    Preferences::DeleteKey("yes_age");
    Play(R"(until-reachable AgeQuestionWindow/closeButton
            tap AgeQuestionWindow/closeButton
            wait 1
            expect-gone PrivacyPolicyWindow)");
    EXPECT_TRUE(Game().IsStarted());
    EXPECT_FALSE(Preferences::HasKey("yes_age"));
}

TEST_F(StartUpTest, ARequiredConsentFormTakesThePlaceOfThePrivacyWindow) {
    struct Consent final : platform::IConsentPlatform {
        void UpdateInformation(engine::Owner /*owner*/, Callback onUpdated) override { onUpdated(std::nullopt); }
        platform::ConsentStatus Status() override { return platform::ConsentStatus::Required; }
        // Keeps the callback and does not run it, so the form stays open until the test dismisses
        // it.
        void ShowFormIfRequired(engine::Owner /*owner*/, Callback onDismissed) override { dismiss = onDismissed; }
        void ShowPrivacyOptionsForm(engine::Owner /*owner*/, Callback /*onDismissed*/) override {}

        Callback dismiss;
    };
    const auto consent = std::make_shared<Consent>();
    platform::Services::Set<platform::IConsentPlatform>(consent);
    Preferences::SetInt("yes_age", 1);
    // The loading screen is gone and no privacy window has come, yet the game may not start while
    // the form is open.
    Play("until-gone LoadingScreen\nwait 1\nexpect-gone PrivacyPolicyWindow");
    EXPECT_FALSE(Game().IsStarted());
    consent->dismiss(std::nullopt);
    // The game takes up the dismissal while frames run.
    RunFrames();
    EXPECT_TRUE(Game().IsStarted());
}

// The entry says nothing of a major update, so the window has a close button, and following the
// link to the store closes it too.
TEST_F(StartUpTest, AnOfferedUpdateLeadsToTheStoreAndCloses) {
    PublishVersion(R"({"bundleVersionCode":9999})");
    Start();
    Play(R"(expect UpdateRequiredWindowOnStart/closeButton
            tap UpdateRequiredWindowOnStart/updateButton
            expect-gone UpdateRequiredWindowOnStart
            expect-file device.log pages/store.html)");
}

// With majorUpdate set and forcing on, the window has no close button. It must outlast a tap at
// 10,10, the back key and even the visit to the store, since the player may return without having
// updated.
TEST_F(StartUpTest, ARequiredUpdateCannotBeClosed) {
    PublishVersion(R"({"bundleVersionCode":9999,"majorUpdate":true})");
    Start();
    Play(R"(expect-gone UpdateRequiredWindowOnStart/closeButton
            tap 10,10
            key back
            tap UpdateRequiredWindowOnStart/updateButton
            expect UpdateRequiredWindowOnStart "Update the game*"
            expect-file device.log pages/store.html)");
}

// UpdateRequiredWindow is a separate window from the one shown on start, so its button is checked
// by itself.
TEST_F(StartUpTest, TheContestsUpdateWindowLeadsToTheStoreAndCloses) {
    Start();
    Game().updateRequiredWindow->Show();
    Play(R"(until-reachable UpdateRequiredWindow/updateButton
            tap UpdateRequiredWindow/updateButton
            expect-gone UpdateRequiredWindow
            expect-file device.log pages/store.html)");
}

// The versions are 105 (minor), 99 and 103 (major). Build 100 has the major 103 ahead of it, so
// the update is required, or only recommended without forcing. Build 103 has just the minor 105
// ahead, and 105 has nothing. The major 99 is older than all three builds and must not count. With
// the feature off, even build 100 passes as current.
TEST(VersionTest, ANewerMajorBuildRequiresTheUpdateWhenTheServerSaysSo) {
    using enum GameVersionStatus;
    const struct {
        int build;
        bool enabled;
        bool forced;
        GameVersionStatus expected;
    } cases[] = {{100, true, true, UpdateRequired},
                 {100, true, false, UpdateRecommended},
                 {103, true, true, UpdateRecommended},
                 {105, true, true, ActualVersion},
                 {100, false, true, ActualVersion}};
    for (const auto& [build, enabled, forced, expected] : cases) {
        EXPECT_EQ(StatusOf(build, {enabled, forced, {{105, false}, {99, true}, {103, true}}}), expected) << build;
    }
}

}  // namespace
