/*
 * Checks how offers for other apps are chosen and how the cabinet's tiles show, report and open
 * them. Some tests call the manager or a tile directly; the others play scripts in a cabinet with
 * a given set of dolls. Results are read from the screen, the requests the test server received
 * and the device log.
 */
#include "ads/crosspromo/CrossPromoManager.h"
#include "ads/crosspromo/CrossPromoObject.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "drive/Sight.h"
#include "engine/data/Files.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopDeviceSupport.h"
#include "support/Present.h"
#include "support/game/CabinetGameTest.h"

namespace ads {
namespace {

class CrossPromoTest : public CabinetGameTest {
protected:
    // Replaces the device support as a whole, so each call gives the complete list of installed
    // apps and adds to no earlier one.
    static void Install(std::vector<std::string> packages) {
        platform::Services::Set<platform::IDeviceSupport>(
            std::make_shared<platform::DesktopDeviceSupport>(platform::DesktopOptions{.installedPackages = packages}));
    }

    // Picture and store address both follow from the app's name, so a request or a log line shows
    // which offer was used.
    std::shared_ptr<CrossPromoOffer> OfferOf(const std::string& app) {
        return std::make_shared<CrossPromoOffer>(
            CrossPromoOffer{.Name = app,
                            .ImagePath = Server().BaseUrl() + "/promo/" + app + "-tile.png",
                            .URL = "https://a.test/" + app});
    }
};

// The entry d is made for another platform and must not be dealt, whatever its weight. The rest
// differ only in what is installed.
TEST_F(CrossPromoTest, OnlyAppsThatThePlayerLacksAreDealtAndNoneTwiceRunning) {
    CrossPromoManager::LoadConfig(R"({"Enabled":true,"ItemsList":[
        {"PackageName":"a.an","ImagePath":"a","W":1}, {"PackageName":"b.an","ImagePath":"b","W":1},
        {"PackageName":"c.an","ImagePath":"c","W":9}, {"PackageName":"d.an","ImagePath":"d","W":9,"Platform":"Toaster"}]})");
    // Asks for six offers and joins their one-letter pictures, so the order of dealing can be read
    // as a word.
    const auto dealt = [] {
        std::string pictures;
        for (const auto& offer : CrossPromoManager::GetOffers(6)) {
            pictures += offer->ImagePath;
        }
        return pictures;
    };
    Install({"c.an"});
    // With c installed only a and b are left, and as neither may follow itself they alternate.
    // Either may come first.
    EXPECT_THAT(dealt(), testing::AnyOf("ababab", "bababa"));
    Install({"a.an", "c.an"});
    // One app is left, so the deal ends after one offer although six were asked for.
    EXPECT_EQ(dealt(), "b");
    Install({"a.an", "b.an", "c.an"});
    EXPECT_FALSE(CrossPromoManager::HasOffers());

    // The lookup finds b even though it is installed, and b.io leads to the entry b.an. A name
    // without an ending finds nothing.
    EXPECT_EQ(CrossPromoManager::GetOfferWithPackageName("b.io")->ImagePath, "b");
    EXPECT_EQ(CrossPromoManager::GetOfferWithPackageName("b"), nullptr);
}

// Two apps are installed before the cabinet deals, which leaves one offer. The third is installed
// only afterwards, so its tile is still there, and the tap must launch the app without the store
// hint.
TEST_F(CrossPromoTest, TilesLeaveOutInstalledAppsAndATapOpensOneInstalledSince) {
    const std::string rocket = "com.mopplewick.pimborocketan";
    Play("device installed com.mopplewick.pimbobakeryan com.mopplewick.pimboaquariuman");
    ReachCabinetWithDolls({0, 1, 2, 3, 4});
    const auto& offers = core::Game().crossPromoOffers;
    ASSERT_EQ(offers.size(), 1);
    EXPECT_EQ(offers[0]->PackageName, rocket);

    Play("device installed " + rocket + "\nscroll-to tile0/body\nexpect tile0/text \"Pimbo Rocket\"");
    Play("tap tile0/body\nwait 0.2\nexpect-gone bubble");
    // The log text contains double quotes, so the script puts it in single ones.
    Play(R"(expect-file device.log '"call":"app.launch","package":")" + rocket + "\"'");
}

TEST_F(CrossPromoTest, ATileReportsOneShowWhenScrolledIntoViewAndATapDealsTheNextOffer) {
    Server().Override().Answer("/config/settings.json", R"({"cabinetGridFrequency":8})");
    ReachCabinetWithDolls({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const auto& offers = core::Game().crossPromoOffers;
    ASSERT_EQ(offers.size(), 200);
    // No show is reported while the tile is out of view. Scrolling away and back adds none, since
    // the offer is the same.
    Play(R"(wait 3
            expect-requests /controller/AdShow 0
            scroll-to tile0/body
            wait 1
            expect tile0/picture
            expect-requests /controller/AdShow 1
            scroll-to place0/dollPreview
            scroll-to tile0/body
            wait 1
            expect-requests /controller/AdShow 1)");
    // The tile starts with offers[1], not offers[0]. The tap opens that one and brings up
    // offers[2], whose show is the second one reported.
    Play("expect tile0/text \"" + offers[1]->Name + "\"\ntap tile0/body\nwait 0.2");
    Play("expect tile0/text \"" + offers[2]->Name + "\"\nexpect-file device.log " + offers[1]->PackageName);
    Play("expect-requests /controller/AdClick 1\nexpect-requests /controller/AdShow 2");
}

// The tile moves from offers[1] to offers[2] without a tap on it; opening a doll and closing the
// editor is enough.
TEST_F(CrossPromoTest, ClosingTheEditorDealsTheTilesAgain) {
    ReachCabinetWithDolls({0, 1, 2, 3, 4});
    Play("until-reachable place0/dollPreview\nscroll-to tile0/body");
    const auto& offers = core::Game().crossPromoOffers;
    Play("expect tile0/text \"" + offers[1]->Name + "\"");
    Play("scroll-to place0/dollPreview\ntap place0/dollPreview\nuntil-reachable doneButton\ntap doneButton");
    Play("until CabinetInterface\nscroll-to tile0/body\nexpect tile0/text \"" + offers[2]->Name + "\"");
}

// Three quick taps share one hint, in the language set after the cabinet was reached, and five
// seconds later it is gone.
TEST_F(CrossPromoTest, TappingTilesPointsToTheStoreOnceAndInThePlayersLanguage) {
    ReachCabinetWithDolls({0, 1, 2, 3, 4});
    core::LocalizationManager::ChangeLanguage("es");
    Play(R"(until-reachable place0/dollPreview
            scroll-to tile0/body
            repeat 3
              tap tile0/body
            end
            until bubble "¡Busca este juego*"
            wait 5
            expect-gone bubble)");
}

// The hint outlives the cabinet when the player goes on at once, and must not lie over the diary's buttons.
TEST_F(CrossPromoTest, TheStoreHintLiesUnderTheWindowsOpenedAfterIt) {
    ReachCabinetWithDolls({0, 1, 2, 3, 4});
    Play(R"(until-reachable place0/dollPreview
            scroll-to tile0/body
            tap tile0/body
            scroll-to place0/dollPreview
            tap place0/dollPreview
            until-reachable btnDiary
            tap btnDiary
            until-reachable DiaryTasksWindow/closeButton
            expect bubble "Find this game*")");
    // The nodes come in drawing order, so comparing two positions tells which lies on top.
    const auto nodes = drive::VisibleNodes();
    const auto bubble = std::ranges::find(nodes, Find("bubble"));
    const auto diary = std::ranges::find(nodes, Find("DiaryTasksWindow"));
    // The bubble needs no such check: if it were missing, its position would be the end, which
    // fails the comparison below.
    ASSERT_NE(diary, nodes.end());
    EXPECT_LT(bubble, diary) << "Later nodes are drawn over earlier ones";
}

// The offer named missing has no picture and keeps the tile in its loading state, so a picture
// that shows up can only belong to the other offer.
TEST_F(CrossPromoTest, ALatePictureDoesNotLandOnAnotherOffer) {
    ReachCabinetWithDolls({0, 1, 2, 3, 4});
    const auto tile = Find("tile0")->Require<CrossPromoObject>();
    tile->Prepare(OfferOf("missing"));
    Play("scroll-to tile0/body\nwait 0.2\nexpect tile0/loadingPicture");

    // The late offer gets a real picture, which would show if the tile accepted it.
    Server().Override().Answer("/promo/late-tile.png",
                               ContentsOf(server::ShippedDocuments() / "promo/rocket-tile.png"));
    tile->Prepare(OfferOf("late"));
    // Follows at once, so the tile already holds another offer when the late picture arrives.
    tile->Prepare(OfferOf("missing"));
    // The one request proves that the late picture was asked for, so its absence from the tile
    // means something. The tap must open the offer prepared last.
    Play(R"(wait 0.2
            expect-requests /promo/late-tile.png 1
            expect-gone tile0/picture
            tap tile0/body
            expect-file device.log https://a.test/missing)");
}

}  // namespace
}  // namespace ads
