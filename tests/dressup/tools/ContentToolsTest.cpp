/*
 * Checks two tools that prepare content: a survey that fills a record from a list of picture
 * names, and a maker that writes small pictures of items. The survey works on plain strings and a
 * record in memory. The maker needs the engine and a camera from a template, and its tests read
 * the written x_mini.png back to compare size and pixels.
 */
#include "dressup/tools/MiniatureMaker.h"
#include "dressup/tools/PackageSurvey.h"
#include "engine/data/Files.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace dressup {
namespace {

using testing::ElementsAre;

TEST(PackageSurveyTest, FillingAgainFollowsTheFilesWithoutDoubling) {
    core::ContentUpdate record;
    // Each call makes a new survey but shares the record, so the second run has to recognise what
    // the first one entered.
    const auto fill = [&record](const std::vector<std::string>& files) {
        PackageSurvey(record, core::FeatureItemColoring::Own).Run(files);
    };
    // These seven files make three items: p03_001, f02_001 and bg_200. The _v_ files become its
    // variations a and b, and the _d file an additional item.
    std::vector<std::string> files{"p03_001_d.png", "p03_001_v_a.png", "p03_001_v_b.png", "p03_001_mini.png",
                                   "btn_p03.png",   "f02_001.png",     "bg_200.jpg"};
    fill(files);
    fill(files);

    ASSERT_EQ(record.categories.size(), 1U);
    EXPECT_EQ(record.categories[0]->priority, 300);
    EXPECT_EQ(record.categories[0]->parent, core::FeatureCategoryParent::Pet);
    ASSERT_EQ(record.items.size(), 3U);
    EXPECT_THAT(record.GetItem("p03_001")->variations, ElementsAre("a", "b"));
    EXPECT_THAT(record.GetItem("p03_001")->additionalItems,
                ElementsAre(testing::Field(&core::FeatureItem::category, "p03_d")));
    EXPECT_EQ(record.GetItem("f02_001")->accessType, core::FeatureItemAccessType::Money);
    EXPECT_TRUE(record.GetItem("bg_200")->dontGenerateMiniature);

    // Drops bg_200.jpg, the last name, and the next run must take its item out of the record.
    files.pop_back();
    fill(files);
    EXPECT_FALSE(record.GetItem("bg_200"));
}

using MiniatureTest = EngineTest;

TEST_F(MiniatureTest, APictureIsTintedAndShrunkOnlyWhereItNeedsIt) {
    const MiniatureMaker maker(engine::Template::Load("tools/MiniatureRenderCamera").Instantiate<engine::Camera>(), {});
    const auto make = [&maker](int width, int height, engine::Color tint) {
        const engine::Sprite pink(engine::Texture(engine::Picture(width, height, {255, 120, 170, 255})));
        maker.CreateMiniature(pink, 120, engine::Files::Home(), "x", tint, {}, false);
        const auto bytes = engine::Files::Read(engine::Files::Home() + "/x_mini.png");
        return bytes ? engine::Picture::Decode(*bytes) : engine::Picture();
    };
    // An untinted picture of 80 by 60 already fits into 120, so no file is written. This call has
    // to come first, as a file left by another would be read in its place.
    EXPECT_TRUE(make(80, 60, {}).IsEmpty());
    const engine::Picture tinted = make(80, 60, {0, 1, 1, 1});
    ASSERT_EQ(tinted.Area(), (engine::PixelRect{0, 0, 80, 60}));
    // The tint multiplies each channel: red is 255 times 0, while green and blue stay as they
    // were.
    EXPECT_EQ(tinted.At(40, 30), (engine::Pixel{0, 120, 170, 255}));
    // The longer side sets the scale: 120 / 300 is 0.4, and 150 becomes 60.
    EXPECT_EQ(make(300, 150, {}).Area(), (engine::PixelRect{0, 0, 120, 60}));
    // A sliver keeps a margin, so that its tile does not blow it up.
    EXPECT_EQ(make(600, 2, {}).Area(), (engine::PixelRect{0, 0, 120, 12}));
}

TEST_F(MiniatureTest, APaleItemIsOutlinedWithinTheSize) {
    const MiniatureMaker maker(engine::Template::Load("tools/MiniatureRenderCamera").Instantiate<engine::Camera>(), {});
    const engine::Sprite white(engine::Texture(engine::Picture(300, 150, {255, 255, 255, 255})));
    maker.CreateMiniature(white, 120, engine::Files::Home(), "x", {1, 1, 1, 0.99F}, {}, false);
    const auto miniature = engine::Picture::Decode(engine::Files::Read(engine::Files::Home() + "/x_mini.png").value());
    // The outline counts towards the 120: a picture of 114 by 57 with three pixels on each side
    // gives 120 by 63.
    ASSERT_EQ(miniature.Area(), (engine::PixelRect{0, 0, 120, 63}));
    // Column 1 lies in the outline, solid and darker than white, while column 60 is the untouched
    // middle.
    EXPECT_GT(miniature.At(1, 31).a, 250);
    EXPECT_LT(miniature.At(1, 31).g, 200);
    EXPECT_GT(miniature.At(60, 31).g, 250);
}

}  // namespace
}  // namespace dressup
