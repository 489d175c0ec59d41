/*
 * Checks pictures in memory, from encoding, decoding and resampling to the sprites and atlases
 * built on them, by comparing pixels and rectangles without drawing a frame. Rows count from the
 * bottom, while the rectangle in a PNG's note counts from the top, so several expected values
 * depend on that turn. The sprite fixture packs a trimmed hat, a file that is no image and three
 * atlases into one bundle. Errors that are reported rather than thrown are gathered in a list the
 * tests inspect.
 */
#include "engine/assets/Bundle.h"
#include "engine/data/Record.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureData.h"
#include "support/Present.h"
#include "support/SceneTest.h"
#include "support/ZipOf.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Picture, SurvivesBothFormatsTheRightWayUp) {
    Picture picture = Quarters(64);
    picture.At(1, 1) = {10, 20, 30, 40};
    EXPECT_EQ(Picture::Decode(picture.EncodePng()), picture);

    // JPEG is lossy, so the probes stay well inside their quarters and are compared loosely. Blue
    // at the top left shows that the rows were not turned over.
    const Picture photo = Picture::Decode(picture.EncodeJpeg(90));
    EXPECT_THAT(photo.At(24, 24), Looks(RED));
    EXPECT_THAT(photo.At(8, 56), Looks(BLUE));
    // JPEG has no alpha, so a blank picture has to come out as white.
    EXPECT_THAT(Picture::Decode(Picture(8, 8).EncodeJpeg()).At(4, 4), Looks(WHITE));
}

TEST(Picture, DamagedOrHugeFilesAreRefusedByName) {
    const std::string png = Quarters(64).EncodePng();
    const std::string jpeg = Quarters(64).EncodeJpeg();
    // One pixel over the limit in width and only one high: the file is well formed and small, and
    // must be refused for its side alone.
    const Picture huge(Picture::MAX_SIDE + 1, 1);
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), png.substr(0, 20), png.substr(0, png.size() / 2), jpeg.substr(0, 30),
          jpeg.substr(0, jpeg.size() - 60), huge.EncodePng(), huge.EncodeJpeg()}) {
        EXPECT_THAT([&] { Picture::Decode(bytes, "7.png"); }, ThrowsMessage<DataError>(HasSubstr("7.png")));
        EXPECT_THAT([&] { Texture::Decode(bytes, "7.png"); }, ThrowsMessage<DataError>(HasSubstr("7.png")));
    }
    // Cutting 20 bytes removes the closing chunk of 12 and a little before it. Even a postponed
    // decode has to notice this at once, in the call itself.
    EXPECT_THROW(Texture::DecodeLater(png.substr(0, png.size() - 20)), DataError);
}

TEST(Picture, ResamplingAveragesWithoutTheColourOfTransparentPixels) {
    Picture picture(2, 1, RED);
    picture.At(1, 0) = {0, 255, 0, 0};
    // Colour is weighted by alpha: the transparent green adds nothing to the red, and only the
    // alpha is halved, to 128.
    EXPECT_THAT(picture.Resampled(1, 1).At(0, 0), Looks(Pixel{255, 0, 0, 128}));

    const Picture grown = Quarters(2).Resampled(9, 9);
    EXPECT_EQ(grown.At(0, 0), RED);
    // The middle of nine columns falls exactly between the two source pixels, so it is an even mix
    // of red and green.
    EXPECT_THAT(grown.At(4, 0), Looks(Pixel{128, 128, 0, 255}));
}

TEST(Picture, CroppingKeepsTheMiddleAndPadsWhatLiesOutside) {
    Picture tall(2, 6, RED);
    tall.At(0, 2) = GREEN;
    tall.At(1, 3) = BLUE;
    // The shape asked for is square, so rows 2 and 3 of the six are kept. Pixels are listed from
    // the bottom row up, each from the left.
    EXPECT_THAT(tall.ResampledAndCropped(2, 2).Pixels(), ElementsAre(GREEN, RED, RED, BLUE));
    EXPECT_THAT(tall.Cropped({-1, 2, 2, 1}).Pixels(), ElementsAre(Pixel{}, GREEN));
}

class SpriteTest : public SceneTest {
protected:
    // Stored at half its size, in the top left of its canvas, with its lower left quarter transparent.
    static std::string Hat() {
        // The note places the 20 pixel picture as 40 by 40 on a canvas of 200 by 100. Its top edge
        // is 20 below the canvas top, so its bottom is at 100 - 20 - 40 = 40.
        Picture picture = Quarters(20);
        std::ranges::replace(picture.Pixels(), RED, Pixel{});
        return PngWithNote(picture, R"({"size": [200, 100], "rect": [10, 20, 40, 40], "pivot": [0.5, 0]})");
    }

    std::shared_ptr<Bundle> bundle = Bundle::FromBytes(ZipOf({{"art/hats/hat.png", Hat()},
                                                              {"art/torn.png", "torn"},
                                                              {"all.spriteatlas", ""},
                                                              {"hats.spriteatlas", R"(["hat"])"},
                                                              {"wrong.spriteatlas", R"(["cap"])"}}),
                                                       "wardrobe");
};

// A cabinet of many dolls prepares each preview that passes near the screen, and most never come into view.
TEST(Picture, PicturesPreparedAheadLetGoOfTheOldestBeyondABudgetAndComeBackWhenWanted) {
    const Picture picture = Quarters(500);
    const std::string png = picture.EncodePng();
    std::vector<std::shared_ptr<TextureData>> expected;
    // Prepare returns true when it had work to do and false when the pixels are already waiting.
    // Twelve pictures of 500 by 500 take about a megabyte each at four bytes a pixel, which is
    // more than may wait at once.
    for (int i = 0; i < 12; ++i) {
        expected.push_back(std::make_shared<TextureData>([png] { return png; }, "preview.png"));
        ASSERT_TRUE(expected.back()->Prepare(0, TextureData::Need::Expected));
    }
    EXPECT_FALSE(expected.back()->Prepare(0, TextureData::Need::Expected)) << "the latest one still waits";
    EXPECT_TRUE(expected.front()->Prepare(0, TextureData::Need::Expected)) << "the first one was let go";
    const std::optional<Texels> texels = expected[1]->TexelsAt(0);
    ASSERT_TRUE(texels);
    // An early picture must still give the right texels, whether or not its prepared copy was
    // kept.
    EXPECT_EQ(texels->values, Texels::Of(picture, 0, {}, picture.Area()).values);
}

TEST_F(SpriteTest, IsMeasuredByItsCanvasAndHitByItsOutlineAfterItsBundleHasGone) {
    const Sprite hat = Sprite::Load(*bundle, "hats/hat");
    // The sprite has to hold on to what it needs, because its pixels are first asked for after the
    // bundle is gone.
    bundle->Unload();
    bundle.reset();

    EXPECT_EQ(hat.Bounds(), (Rect{-1, 0, 2, 1}));
    EXPECT_EQ(hat.DrawnRect(), (Rect{10, 40, 40, 40}));
    EXPECT_EQ(hat.Trimmed().Bounds(), (Rect{-0.2F, -0.2F, 0.4F, 0.4F}));
    // The pivot is at the middle of the bottom edge, so (-0.8, 0.7) is canvas pixel (20, 70), in
    // the blue quarter. (-0.8, 0.5) is (20, 50), in the transparent quarter, and the third point
    // lies outside the stored art.
    EXPECT_TRUE(hat.Hits({-0.8F, 0.7F}));
    EXPECT_FALSE(hat.Hits({-0.8F, 0.5F}));
    EXPECT_FALSE(hat.Hits({0.5F, 0.7F}));
    EXPECT_TRUE(hat.Trimmed().Hits({0.1F, -0.1F}));

    const Picture whole = hat.ReadPixels();
    EXPECT_EQ(whole.Area(), (PixelRect{0, 0, 200, 100}));
    EXPECT_EQ(whole.At(20, 70), BLUE);
    EXPECT_EQ(whole.At(100, 70), Pixel{});
}

TEST_F(SpriteTest, EachHandleHasItsOwnName) {
    const AssetScope scope(*bundle);
    Sprite hat = Sprite::Load("hats/hat");
    hat.SetName("15_001");
    // The new name stays with this handle, yet the two still compare equal, so names play no part
    // in equality. An unknown name gives an empty sprite from Load but an error when read from
    // data.
    EXPECT_EQ(Sprite::Load("hats/hat").Name(), "hat");
    EXPECT_EQ(Sprite::Load("hats/hat"), hat);
    EXPECT_FALSE(Sprite::Load("cap"));
    EXPECT_THROW(ReadAs<Sprite>("cap"), DataError);
}

TEST_F(SpriteTest, ADamagedFileIsNotReadUntilNeededAndReportedOnce) {
    const Sprite torn = Sprite::Load(*bundle, "torn");
    EXPECT_THAT(errors, ElementsAre());
    // Asking for the size is what first reads the file. The failure gives a size of zero and one
    // error, and the hit test that follows must not report it again.
    EXPECT_EQ(torn.Size(), Vec2(0));
    EXPECT_FALSE(torn.Hits({0, 0}));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("torn.png")));
}

TEST_F(SpriteTest, AnAtlasHoldsWhatItListsOrElseEverything) {
    // The bundle holds two images, the hat and the torn one, and the second counts although its
    // bytes cannot be decoded. A missing atlas gives an empty result, while one that lists an
    // unknown sprite throws.
    EXPECT_EQ(Present(SpriteAtlas::Load(*bundle, "all"), "all").Sprites().size(), 2);
    const SpriteAtlas hats = Present(SpriteAtlas::Load(*bundle, "hats"), "hats");
    EXPECT_TRUE(hats.GetSprite("hat"));
    EXPECT_FALSE(hats.GetSprite("torn"));
    EXPECT_FALSE(SpriteAtlas::Load(*bundle, "none"));
    EXPECT_THROW(SpriteAtlas::Load(*bundle, "wrong"), DataError);
}

}  // namespace
}  // namespace engine
