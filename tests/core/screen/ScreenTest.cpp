/*
 * Changes the screen size and the phone's pose by hand and checks which layout shape is chosen and
 * which turns are reported. Both are reached through static calls, so the fixture puts them back
 * after each test; otherwise later tests in the same process would inherit them.
 */
#include "core/entities/ScaleAndPosOnStartSetter.h"
#include "core/screen/ScreenOrientation.h"
#include "engine/render/Screen.h"
#include "platform/Services.h"
#include "support/SceneTest.h"

namespace core {
namespace {

using platform::DeviceOrientation;

class ScreenTest : public SceneTest {
protected:
    ~ScreenTest() override {
        engine::Screen::Resize(540, 960);
        platform::Services::Reset();
    }
};

TEST_F(ScreenTest, EachBoundBelongsToTheWiderShape) {
    using enum PositionsSettingsEnum;
    ScaleAndPosOnStartSetter::Init({.ratio3X4 = {ratio3x4},
                                    .ratio9X18 = {ratio9x18},
                                    .ratio9X16 = {ratio9x16},
                                    .ratio9X20 = {ratio9x20},
                                    .ratio10X16 = {ration10x16}});
    // With a width of 1000 the height is the ratio in thousandths. 1400 still counts as 3x4 while
    // 1401 is already 10x16, and 2100 and 2101 part the same way. 1400 must stay first, because
    // GetPositionsSetting keeps the shape of its first choice.
    for (const auto& [height, shape] :
         {std::pair{1400, ratio3x4}, {1401, ration10x16}, {1800, ratio9x16}, {2100, ratio9x18}, {2101, ratio9x20}}) {
        engine::Screen::Resize(1000, height);
        EXPECT_EQ(ScaleAndPosOnStartSetter::ChooseDataAccordingResolution().ratioValue, shape) << height;
        EXPECT_EQ(ScaleAndPosOnStartSetter::GetPositionsSetting().ratioValue, ratio3x4) << "The first choice is kept";
    }
}

TEST_F(ScreenTest, ATurnIsReportedButLayingTheDeviceFlatIsNot) {
    struct Phone final : platform::ISystemInfo {
        std::string DeviceId() override { return {}; }
        std::string Language() override { return {}; }
        std::string PlatformName() override { return {}; }
        DeviceOrientation Orientation() override { return held; }

        DeviceOrientation held = DeviceOrientation::Portrait;
    };
    const auto phone = std::make_shared<Phone>();
    // The fake phone is in place before the watcher is first asked for here.
    platform::Services::Set<platform::ISystemInfo>(phone);
    std::vector<DeviceOrientation> reported;
    const auto watcher = ScreenOrientation::Instance();
    watcher->OnOrientationChange.Subscribe(watcher.Get(),
                                           [&](DeviceOrientation turned) { reported.push_back(turned); });

    using enum DeviceOrientation;
    // Portrait at the start is no turn. FaceUp is ignored and does not replace the last pose, so
    // the second LandscapeLeft is no turn either, which leaves two reports.
    for (const DeviceOrientation held : {Portrait, LandscapeLeft, FaceUp, LandscapeLeft, Portrait}) {
        phone->held = held;
        // The phone only answers when asked, so frames must run after each change for it to be
        // noticed.
        RunFrames(32);
    }
    EXPECT_THAT(reported, testing::ElementsAre(LandscapeLeft, Portrait));
}

}  // namespace
}  // namespace core
