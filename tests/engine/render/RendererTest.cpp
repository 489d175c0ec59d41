/*
 * Draws world sprites and interface images through the real renderer and checks the resulting
 * pixels, draw calls and triangle counts. Show puts a texture on a new node in the world, where a
 * position of 1 is 100 pixels on the screen, and a test then alters the sprite or its texture and
 * draws again. Many cases change something between two draws, because pictures are kept from frame
 * to frame and must not be shown out of date. The last test exercises the packer of rectangles by
 * itself, without a screen.
 */
#include "engine/data/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gpu/ShelfPacker.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

class RendererTest : public DrawingTest {
protected:
    // Art is shown pixel for pixel around its position, so the usual square of 40 reaches 20 to
    // either side.
    static Ref<SpriteRenderer> Show(const Texture& texture, Vec3 position = {}) {
        Ref<SpriteRenderer> renderer = Node::Create("sprite")->Add<SpriteRenderer>();
        renderer->SetSprite(Sprite(texture));
        renderer->GetNode().SetPosition(position);
        return renderer;
    }
    static Texture Square(Pixel color, int side = 40) { return Texture(Picture(side, side, color)); }
};

TEST_F(RendererTest, TheWorldIsSortedByOrderThenDepthAndLiesUnderTheInterface) {
    const auto near = Show(Square(RED), {0, 0, -1});
    const auto far = Show(Square(GREEN), {0, 0, 1});
    Draw();
    EXPECT_THAT(At(0, 0), Looks(RED));
    EXPECT_THAT(At(21, 0), Looks(BLACK));

    // The sorting order outranks depth: the green square is farther away but now covers the red
    // one.
    far->SetSortingOrder(1);
    Draw();
    EXPECT_THAT(At(0, 0), Looks(GREEN));

    // A mask of 1 admits layer 0 only, so the green square on layer 9 disappears and red shows
    // again. The blue has alpha 128 of 255, which leaves 127 of the red.
    far->GetNode().SetLayer(9);
    Camera::Main()->SetLayerMask(1);
    Ui(R"({"size": [10, 10], "Image": {"solid": true, "color": "#0000FF80"}})");
    Draw();
    EXPECT_THAT(At(0, 0), Looks(Pixel{127, 0, 128, 255}));
}

TEST_F(RendererTest, SpritesAreFlippedTurnedTintedAndFadedToGrey) {
    const auto sprite = Show(Texture(Quarters(40)));
    sprite->SetFlipX(true);
    sprite->GetNode().SetLocalRotation(90);
    sprite->SetColor({1, 0.5F, 1, 1});
    const auto grey = Show(Square(RED), {1, 0, 0});
    grey->SetSaturation(0);
    Draw();
    // The flip comes before the turn. Flipped, the bottom row reads green, red; a quarter turn
    // counterclockwise then brings red to the upper right and green to the lower right. The tint
    // halves only the green channel, and pure red weighs 76 of 255 when turned to grey.
    EXPECT_THAT(At(10, 10), Looks(RED));
    EXPECT_THAT(At(10, -10), Looks(Pixel{0, 128, 0, 255}));
    EXPECT_THAT(At(100, 0), Looks(Pixel{76, 76, 76, 255}));
}

TEST_F(RendererTest, ASpriteSheetRunsFromTheTopLeftAndWraps) {
    Show(Texture(Quarters(40)))->SetMaterial({.sheet = SpriteSheet{.columns = 2, .rows = 2, .speed = 10}});
    // A cell lasts a tenth of a second, or six frames. Starting three frames in puts each draw in
    // the middle of a cell, away from the moment of change.
    RunFrames(3);
    for (const Pixel expected : {BLUE, WHITE, RED, GREEN, BLUE}) {
        Draw();
        EXPECT_THAT(At(-5, 5), Looks(expected));
        EXPECT_THAT(At(15, 0), Looks(BLACK));
        RunFrames(6);
    }
}

TEST_F(RendererTest, ATrimmedSpriteKeepsItsPlaceOnItsCanvas) {
    const Texture texture =
        Texture::Decode(PngWithNote(Quarters(20), R"({"size": [200, 200], "rect": [120, 20, 40, 40]})"));
    // Part counts from the lower left corner of the stored art, which is at (120, 140) on the
    // canvas, so this rectangle steps back to take in the whole canvas. With the canvas centred,
    // the art covers 20 to 60 across and 40 to 80 up.
    Show(texture)->SetSprite(Sprite(texture).Part({-120, -140, 200, 200}));
    Draw();
    EXPECT_THAT(At(25, 45), Looks(RED));
    EXPECT_THAT(At(55, 75), Looks(WHITE));
    EXPECT_THAT(At(15, 45), Looks(BLACK));
}

TEST_F(RendererTest, ShrunkArtIsAveragedWithoutTheColourOfItsTransparentPixels) {
    Picture stripes(320, 320, {0, 255, 0, 0});
    for (int y = 0; y < 320; ++y) {
        // One column in four is red and the rest are transparent green. Each screen pixel covers
        // about nine columns, so a proper average gives a quarter of red everywhere, with no
        // stripes and no green.
        for (int x = 0; x < 320; x += 4) stripes.At(x, y) = RED;
    }
    Show(Texture(stripes))->GetNode().SetLocalScale(0.11F);
    Draw();
    const Picture middle = Shown({-8, 0, 16, 1});
    EXPECT_THAT(middle.Pixels(), testing::Each(Looks(Pixel{64, 0, 0, 255})));
}

TEST_F(RendererTest, WrittenPixelsShowAtEverySizeAndADestroyedTextureShowsNothing) {
    Texture texture = Square(RED, 99);
    Show(texture);
    Show(texture, {2, 0, 0})->GetNode().SetLocalScale(0.2F);
    Draw();
    // Both sizes have been drawn once already, so the change has to reach copies that are in use.
    // The loops run past the last pixel, 98, and those writes must do no harm.
    for (int y = 60; y < 110; ++y) {
        for (int x = 60; x < 110; ++x) texture.SetPixel(x, y, GREEN);
    }
    Draw();
    EXPECT_THAT(At(48, 48), Looks(GREEN));
    EXPECT_THAT(At(5, 48), Looks(RED));
    // At a fifth of the size, 6 pixels right of the centre is about pixel 82 of the texture,
    // inside the rewritten corner.
    EXPECT_THAT(At(206, 6), Looks(GREEN));
    EXPECT_THAT(At(195, 6), Looks(RED));

    texture.Destroy();
    Draw();
    EXPECT_THAT(At(0, 0), Looks(BLACK));
}

TEST_F(RendererTest, PicturesShowInTheFrameThatDecodesThemAndADamagedOneSparesTheRest) {
    std::string damaged = Quarters(40).EncodePng();
    // The length stays the same and only compressed data is overwritten, so the file passes when
    // it is opened and fails when it is decoded during Draw.
    damaged.replace(damaged.find("IDAT") + 8, 8, "scribble");
    Show(Texture::DecodeLater(damaged, "3.png"));
    for (int i = 1; i <= 6; ++i) {
        const Picture picture(10 + i, 10, {static_cast<std::uint8_t>(40 * i), 0, 0, 255});
        Show(Texture::DecodeLater(picture.EncodePng()), {0.5F * i, 0, 0});
    }
    ExpectError("3.png");
    Draw();
    // The damaged picture stands at 0 and must leave black there, while the six others show in the
    // very same frame.
    for (int i = 0; i <= 6; ++i) EXPECT_NEAR(At(50 * i, 0).r, 40 * i, 1);
}

TEST_F(RendererTest, APicturePreparedOutOfSightShowsAsItIsWhenItArrives) {
    std::vector<Texture> textures;
    std::vector<Ref<SpriteRenderer>> sprites;
    for (int i = 0; i < 4; ++i) {
        textures.push_back(Texture::DecodeLater(Quarters(80).EncodePng()));
        sprites.push_back(Show(textures.back(), {0, 9, 0}));
    }
    // At 900 pixels up the sprites are out of sight, so this draw can only get their pictures
    // ready. The changes below then make what was prepared the wrong size, out of date or
    // unwanted.
    Draw();
    sprites[1]->GetNode().SetLocalScale(0.25F);
    textures[2].SetPixel(45, 45, BLUE);
    textures[3].Destroy();
    for (int i = 0; i < 4; ++i) sprites[i]->GetNode().SetPosition(Vec2(0, i));
    Draw();
    EXPECT_THAT(At(5, -5), Looks(GREEN));
    EXPECT_THAT(At(5, 95), Looks(GREEN));
    EXPECT_THAT(At(15, 95), Looks(BLACK));
    // Pixel 45 of 80 lies 5 from the centre in both directions, so the blue dot shows at 205;
    // without the write this spot would be white.
    EXPECT_THAT(At(5, 205), Looks(BLUE));
    EXPECT_THAT(At(5, 305), Looks(BLACK));
}

TEST_F(RendererTest, ACameraPictureHasStraightAlphaAndOnlyItsOwnLayers) {
    const auto lens = Build(R"({"pos": [3, 0], "active": false, "Camera": {"size": 0.5, "layers": [9]}})");
    const auto sprite = Show(Texture(Quarters(40)), {3, 0, 0});
    sprite->GetNode().SetLayer(9);
    sprite->SetAlpha(0.5F);
    Show(Square(WHITE, 200), {3, 0, -1});
    Ui(R"({"anchor": "stretch", "layer": 9, "Image": {"solid": true}})");

    const Picture picture = lens->Require<Camera>()->Render(200, 100);
    // The red keeps its full 255 beside an alpha of 128, so colour is not multiplied by alpha. The
    // nearer white square is on another layer, and the interface is left out even though it is on
    // layer 9.
    EXPECT_THAT(picture.At(85, 35), Looks(Pixel{255, 0, 0, 128}));
    EXPECT_THAT(picture.At(85, 65), Looks(Pixel{0, 0, 255, 128}));
    EXPECT_EQ(picture.At(75, 50), Pixel{});
    Draw();
    EXPECT_THAT(At(-300, 0), Looks(WHITE));
}

TEST_F(RendererTest, TheCanvasAndTheCameraFollowTheScreenInsideItsBars) {
    const auto corner = Ui(R"({"anchor": "top-right", "pivot": [1, 1], "size": [40, 40], "Image": {"solid": true}})");
    camera->SetPosition(Vec2(1, 0));
    Screen::Resize(480, 640);
    // The screen is now half as large, and so is the 40 unit corner. The camera shows 12.8 units
    // over 640 pixels, 50 to a unit, so (2, 1) seen from (1, 0) is 50 right of and above the
    // middle (240, 320).
    EXPECT_EQ(corner->WorldRect(), (Rect{460, 620, 20, 20}));
    EXPECT_EQ(Camera::Main()->WorldToScreen({2, 1}), Vec2(290, 370));
    EXPECT_NEAR(Camera::Main()->ScreenToWorld({290, 370}).x, 2, 1e-5);

    // The view starts 100 pixels in, so its columns are 100 to 579. Those at 99 and 580 belong to
    // the bars, which share a colour other than black.
    Renderer::DrawFrame({100, 0, 480, 640});
    const Picture row = Renderer::ReadScreen({0, 630, 600, 1});
    EXPECT_THAT(row.At(100, 0), Looks(BLACK));
    EXPECT_THAT(row.At(579, 0), Looks(WHITE));
    EXPECT_EQ(row.At(580, 0), row.At(99, 0));
    EXPECT_THAT(row.At(99, 0), testing::Not(Looks(BLACK)));
}

TEST_F(RendererTest, DrawCallsMergeOnlyWhereTheOrderCannotShow) {
    const Texture frame = Square(WHITE);
    const Texture portrait = Square(RED, 30);
    const Texture badge = Square(BLUE, 10);
    for (int place = 0; place < 6; ++place) {
        const Vec3 position(place * 0.5F, 0, 0);
        Show(frame, position);
        Show(portrait, position)->SetSaturation(0);
        Show(badge, position);
    }
    // Places are 50 apart and the widest sprite is 40, so sprites of different places never
    // overlap. All frames can go first, then all portraits, then all badges: 3 calls for 18
    // sprites, with each stack still in order.
    EXPECT_EQ(Draw().drawCalls, 3);
    EXPECT_THAT(At(250, 0), Looks(BLUE));
    EXPECT_THAT(At(260, 0), Looks(Pixel{76, 76, 76, 255}));
}

TEST_F(RendererTest, WhatIsOffScreenOrBehindAnOpaqueBackgroundIsNotDrawn) {
    Show(Square(RED));
    Show(Square(RED), {9, 0, -1});
    const auto cover = Ui(R"({"anchor": "stretch", "Image": {"solid": true, "color": "#00FF00"}})");
    // Two triangles are the cover alone: one red square is hidden behind it and the other is 900
    // pixels to the side.
    EXPECT_EQ(Draw().triangles, 2);

    // A quarter fill no longer covers the screen, so the world beneath has to be drawn again.
    cover->Require<Image>()->SetFill(0.25F);
    Draw();
    EXPECT_THAT(At(0, 0), Looks(RED));
}

TEST_F(RendererTest, PicturesComeBackAfterTheAtlasHasMadeRoomOrBeenClosed) {
    const auto first = Show(Texture::Decode(Quarters(700).EncodePng()));
    const auto passing = Show({});
    Draw();
    first->SetEnabled(false);
    std::vector<Texture> held;
    for (int i = 0; i < 14; ++i) {
        const Pixel color{static_cast<std::uint8_t>(i * 15), 0, 99, 255};
        // Keeping the textures alive means that room is made by pushing out pictures not in use,
        // and not because their textures were destroyed.
        passing->SetSprite(Sprite(held.emplace_back(Square(color, 700))));
        Draw();
        ASSERT_THAT(At(0, 0), Looks(color));
    }
    passing->SetEnabled(false);
    first->SetEnabled(true);
    Draw();
    EXPECT_THAT(At(-100, 100), Looks(BLUE));

    // Reopening loses what had been uploaded, so the picture has to be sent again from the
    // texture's own data.
    Renderer::Close();
    Renderer::Open();
    Draw();
    EXPECT_THAT(At(100, -100), Looks(GREEN));
}

TEST(ShelfPacker, NeverOverlapsAndGetsAllItsRoomBack) {
    constexpr int SIDE = 256;
    Random::Seed(1);
    ShelfPacker packer(SIDE);
    std::vector<PixelRect> taken;
    for (int step = 0; step < 2000; ++step) {
        if (const auto rect = packer.Allocate(Random::Range(1, 90), Random::Range(1, 90))) {
            // A rectangle must lie wholly inside the square and touch none of those still taken.
            ASSERT_EQ(rect->Intersection({0, 0, SIDE, SIDE}), *rect);
            for (const PixelRect& other : taken) ASSERT_TRUE(other.Intersection(*rect).IsEmpty());
            taken.push_back(*rect);
        } else {
            // When nothing fits, a random rectangle is given back, so holes open in no particular
            // order. The list cannot be empty here, since a free square of 256 has room for sides
            // of at most 90.
            std::swap(Random::Pick(taken), taken.back());
            packer.Free(taken.back());
            taken.pop_back();
        }
    }
    for (const PixelRect& rect : taken) packer.Free(rect);
    // This fits only if the freed pieces have joined up again into one whole square.
    EXPECT_TRUE(packer.Allocate(SIDE, SIDE));
}

}  // namespace
}  // namespace engine
