/*
 * Saves pictures to the gallery folder under the test's home and checks the names they get and
 * what is returned. A name is made from the time down to the second, so the clock is simulated to
 * make two photos collide. The returned path is empty when saving fails.
 */
#include "core/device/ImageCaptureMaster.h"

#include <filesystem>

#include "engine/data/Clock.h"
#include "engine/data/Strings.h"
#include "support/Present.h"
#include "support/game/StartedGameTest.h"

namespace core {
namespace {

using engine::Files;

class ImageCaptureMasterTest : public StartedGameTest {
protected:
    static inline const engine::DateTime TAKEN{2027, 3, 1, 15, 4, 5};

    static std::string Gallery() { return Files::Join(Files::Home(), "gallery"); }
    // The number is the suffix of a name already taken, as in " (2)"; the first photo of a second
    // has none.
    static std::string Photo(std::string_view number = "") {
        return Files::Join(Gallery(), fmt::format("Pimbo Dolls 2027-03-01 150405{}.jpg", number));
    }
    static int WidthOf(const std::string& path) { return engine::Picture::Decode(ContentsOf(path)).Width(); }
};

TEST_F(ImageCaptureMasterTest, APhotoIsNamedByItsTimeAndOneThatCannotBeSavedIsNoSuccess) {
    Start();
    engine::Clock::Simulate(TAKEN);
    EXPECT_EQ(ImageCaptureMaster::SaveImageToDeviceGallery(engine::Picture(8, 6)), Photo());
    EXPECT_EQ(WidthOf(Photo()), 8);

    ExpectError("gallery");
    // The folder has to be emptied first, since std::filesystem::remove fails on one that is not
    // empty. A plain file then takes its place, so nothing can be saved inside.
    Files::Delete(Photo());
    std::filesystem::remove(Gallery());
    Files::Replace(Gallery(), "not a folder");
    EXPECT_EQ(ImageCaptureMaster::SaveImageToDeviceGallery(engine::Picture(8, 6)), "");
}

// The clock goes back at the end of summer time, or when the player or a time server sets it.
TEST_F(ImageCaptureMasterTest, APhotoOfASecondThatHasOneTakesTheNextFreeName) {
    Start();
    OpenDoll();
    for (int photo = 0; photo < 2; ++photo) {
        Play("until-reachable photoButton");
        // Set again just before the tap in each round, so that both photos fall in the same
        // second.
        engine::Clock::Simulate(TAKEN);
        Play("tap photoButton");
    }
    EXPECT_THAT(Files::List(Gallery()), testing::UnorderedElementsAre(Photo(), Photo(" (2)")));
    const std::string log = ContentsOf(Files::Join(Files::Home(), "device.log"));
    // Three pieces mean that the message occurs twice, once for each photo.
    EXPECT_EQ(engine::Split(log, "Image saved to Gallery!").size(), 3U);

    // A folder of that name blocks it as a file would, so the next photo becomes number 4.
    Files::CreateFolder(Photo(" (3)"));
    EXPECT_EQ(ImageCaptureMaster::SaveImageToDeviceGallery(engine::Picture(8, 6)), Photo(" (4)"));
    EXPECT_EQ(WidthOf(Photo(" (4)")), 8);
    // The first photo has kept its own width and was not overwritten by the 8 pixel picture.
    EXPECT_GT(WidthOf(Photo()), 8);
}

}  // namespace
}  // namespace core
