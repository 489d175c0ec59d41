#include "core/device/ImageCaptureMaster.h"

#include "engine/data/Clock.h"
#include "support/Present.h"
#include "support/game/StartedGameTest.h"

namespace core {
namespace {

using ImageCaptureMasterTest = StartedGameTest;

TEST_F(ImageCaptureMasterTest, APhotoIsNamedByItsTimeAndAFailedWriteIsNoSuccess) {
    Start();
    engine::Clock::Simulate({2027, 3, 1, 15, 4, 5});
    const std::string path = ImageCaptureMaster::SaveImageToDeviceGallery(engine::Picture(8, 6));
    ASSERT_THAT(path, testing::EndsWith("/Pimbo Dolls 2027-03-01 150405.jpg"));
    EXPECT_EQ(engine::Picture::Decode(ContentsOf(path)).Width(), 8);

    ExpectError("150405.jpg");
    engine::Files::Delete(path);
    engine::Files::CreateFolder(path);
    EXPECT_EQ(ImageCaptureMaster::SaveImageToDeviceGallery(engine::Picture(8, 6)), "");
}

}  // namespace
}  // namespace core
