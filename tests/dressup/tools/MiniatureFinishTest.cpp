/*
 * Checks the pixel work that finishes a miniature: choosing the part to show, telling a pale
 * picture and drawing an outline. All of it runs on small pictures made by Columns, without an
 * engine or files.
 */
#include "dressup/tools/MiniatureFinish.h"

#include <gtest/gtest.h>

namespace dressup {
namespace {

using engine::Picture;
using engine::Pixel;
using engine::PixelRect;

constexpr Pixel PINK{255, 120, 170, 255};

// A picture of 100 by 20 with the given columns drawn.
Picture Columns(std::initializer_list<std::pair<int, int>> spans, Pixel colour = PINK) {
    Picture picture(100, 20);
    for (const auto& [first, end] : spans) {
        for (int x = first; x < end; ++x) {
            // Two rows stay empty below and above, so the shown parts start at y 2 and are 16
            // high.
            for (int y = 2; y < 18; ++y) picture.At(x, y) = colour;
        }
    }
    return picture;
}

TEST(MiniatureFinishTest, APairThatLiesApartIsShownByItsRightHalf) {
    struct Case {
        const char* what;
        Picture picture;
        PixelRect shown;
    };
    // The gaps are 40 and 20 columns wide in the pairs, but only 8 in the notch. The gap from 5 to
    // 20 is wide enough to see, yet lies outside columns 33 to 67.
    const Case cases[] = {
        {"a pair about the middle", Columns({{0, 30}, {70, 100}}), {70, 2, 30, 16}},
        {"a pair whose halves differ", Columns({{0, 55}, {75, 100}}), {75, 2, 25, 16}},
        {"one thing with a notch", Columns({{0, 46}, {54, 100}}), {0, 2, 100, 16}},
        {"a gap outside the middle third", Columns({{0, 5}, {20, 100}}), {0, 2, 100, 16}},
        {"one thing", Columns({{10, 90}}), {10, 2, 80, 16}},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(ShownPart(one.picture), one.shown) << one.what;
    }
}

TEST(MiniatureFinishTest, OnlyWhatHardlyDiffersFromWhiteIsPale) {
    EXPECT_TRUE(IsPale(Columns({{0, 100}}, {255, 255, 255, 255})));
    // With alpha 60 over white, the red of 150 comes out near 230, so even this blue is hardly
    // seen.
    EXPECT_TRUE(IsPale(Columns({{0, 100}}, {150, 200, 255, 60})));
    EXPECT_FALSE(IsPale(Columns({{0, 100}})));
    // A picture with nothing drawn in it is not pale.
    EXPECT_FALSE(IsPale(Picture(10, 10)));
}

TEST(MiniatureFinishTest, AnOutlineGrowsThePictureAndRimsItInItsOwnHue) {
    // An outline of 3 makes 100 by 20 into 106 by 26 and moves the drawn columns from 40–59 to
    // 43–62. Column 41 is therefore rim, 53 inside and 20 still clear.
    const Picture outlined = Outlined(Columns({{40, 60}}, {200, 230, 255, 255}), 3);
    ASSERT_EQ(outlined.Area(), (PixelRect{0, 0, 106, 26}));
    const Pixel rim = outlined.At(41, 13);
    EXPECT_EQ(rim.a, 255);
    EXPECT_LT(rim.r, rim.b) << "a pale blue is rimmed in a darker blue";
    EXPECT_LT(rim.b, 200);
    EXPECT_EQ(outlined.At(53, 13), (Pixel{200, 230, 255, 255}));
    EXPECT_EQ(outlined.At(20, 13).a, 0);
}

}  // namespace
}  // namespace dressup
