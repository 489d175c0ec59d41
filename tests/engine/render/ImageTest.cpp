/*
 * Draws interface images with many settings and probes single pixels on both sides of the edges
 * where the colour should change. The art is made in code with a different colour in each region,
 * so a probe tells which part of the picture landed there. Slicing and trimming are driven by the
 * notes stored in the PNG files, while the other settings come from the layout text.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Bundle.h"
#include "engine/render/DrawingTest.h"
#include "support/ZipOf.h"

namespace engine {
namespace {

// Red, with a blue border 15 pixels wide on the left and a green one 30 pixels high on top.
Picture Panel() {
    Picture picture(60, 60, RED);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) picture.At(x, y) = y >= 30 ? GREEN : x < 15 ? BLUE : RED;
    }
    return picture;
}

class ImageTest : public DrawingTest {
protected:
    // The slice note gives the panel borders of 15 on the left and 30 on top, matching its blue
    // and green parts. The speck is a 20 pixel picture in the top left corner of an otherwise
    // empty canvas of 200.
    std::shared_ptr<Bundle> art = Bundle::FromBytes(
        ZipOf({{"quarters.png", Quarters(60).EncodePng()},
               {"panel.png", PngWithNote(Panel(), R"({"slice": [15, 30, 15, 15]})")},
               {"speck.png", PngWithNote(Quarters(20), R"({"size": [200, 200], "rect": [0, 0, 20, 20]})")}}),
        "art");
    AssetScope scope{*art};
};

TEST_F(ImageTest, FillsItsRectangleAsItsSettingsSay) {
    struct Probe {
        int x;
        int y;
        Pixel color;
    };
    // The rectangle reaches 100 to either side, and 50 up and down.
    const std::vector<std::pair<std::string, std::vector<Probe>>> cases = {
        {R"()", {{0, 0, BLACK}}},
        {R"("sprite": "quarters")", {{-100, -50, RED}, {99, 49, WHITE}, {100, 49, BLACK}}},
        {R"("sprite": "quarters", "flipX": true, "flipY": true)", {{-90, -40, WHITE}, {90, -40, BLUE}}},
        {R"("sprite": "quarters", "keepAspect": true)", {{-50, -50, RED}, {-51, -50, BLACK}}},
        {R"("sprite": "panel", "cover": true)", {{-55, -45, BLUE}, {-45, -45, RED}, {0, 5, GREEN}}},
        {R"("sprite": "speck")", {{-95, 48, BLUE}, {0, 0, BLACK}}},
        {R"("sprite": "speck", "trim": true)", {{-80, -40, RED}, {80, 40, WHITE}}},
        {R"("sprite": "panel")", {{-92, 0, BLUE}, {-80, 0, RED}, {0, 32, GREEN}, {0, 22, RED}}},
        {R"("sprite": "panel", "borderScale": 2)", {{-83, -20, BLUE}, {0, 13, GREEN}, {0, 5, RED}}},
        {R"("sprite": "panel", "borderScale": 9)", {{-70, -30, BLUE}, {-60, -30, RED}, {0, -12, GREEN}}},
        {R"("sprite": "quarters", "mode": "Tiled")",
         {{-90, -40, RED}, {-30, 20, WHITE}, {90, 45, GREEN}, {90, 55, BLACK}}},
        {R"("solid": true, "fill": 0.25)", {{-51, 0, WHITE}, {-50, 0, BLACK}}},
        {R"("solid": true, "fill": 0.25, "fillMethod": "Vertical", "fillReversed": true)",
         {{0, 25, WHITE}, {0, 24, BLACK}}},
        {R"("solid": true, "fill": 0.125, "fillMethod": "Radial")",
         {{20, 30, WHITE}, {30, 20, BLACK}, {-5, 30, BLACK}}},
        {R"("solid": true, "fill": 0.625, "fillMethod": "Radial", "fillReversed": true)",
         {{-30, 20, WHITE}, {20, -30, WHITE}, {30, -20, BLACK}, {5, 30, BLACK}}},
    };
    // Borders are drawn at two thirds, so the panel's 15 and 30 become 10 and 20, and twice that
    // at a scale of 2. At 9 they would need 270 of the 100 units of height, so both axes shrink by
    // 100/270: the left border is 33 wide and the top one 67 high. Tiles are 40 units, counted
    // from the lower left, and the top row is cut. Radial fill runs clockwise from the top by true
    // angle: 0.125 is 45 degrees, which takes in (20, 30) but not (30, 20).
    for (const auto& [settings, probes] : cases) {
        const Ref<Node> image = Ui(R"({"size": [200, 100], "Image": {)" + settings + "}}");
        Draw();
        for (const auto& [x, y, color] : probes) {
            EXPECT_THAT(At(x, y), Looks(color)) << settings << " at " << x << ", " << y;
        }
        // The next case must start from an empty canvas, or its black probes could hit this image.
        image->Destroy();
    }
}

TEST_F(ImageTest, NativeSizeIsTwoThirdsOfTheArt) {
    EXPECT_EQ(Ui(R"({"Image": {"sprite": "quarters", "nativeSize": true}})")->Size(), Vec2(40));
}

TEST_F(ImageTest, MasksAndGroupsNestAndEndWithTheirNodes) {
    Ui(R"({"size": [100, 100], "RectMask": {"padding": [0, 0, 20, 0]}, "CanvasGroup": {"alpha": 0.5}, "children": [
        {"pos": [0, 50], "size": [400, 100], "RectMask": {}, "children": [
            {"size": [900, 900], "rotation": 30, "Image": {"solid": true}, "CanvasGroup": {"alpha": 0.5}}]}]})");
    Ui(R"({"pos": [200, 0], "size": [10, 10], "Image": {"solid": true}})");
    Draw();
    // The outer mask spans -50 to 30 across once its right padding is taken off, and the inner one
    // starts at 0 and goes up, which leaves x from -50 to 29 and y from 0 to 49. The two alphas
    // multiply to a quarter, 64 of 255. The turned image covers all of that area, so the edges
    // come from the masks alone.
    for (const auto& [x, y] : {std::pair(-50, 0), {29, 49}}) EXPECT_THAT(At(x, y), Looks(Pixel{64, 64, 64, 255}));
    for (const auto& [x, y] : {std::pair(-51, 0), {30, 0}, {0, -1}, {0, 50}}) EXPECT_THAT(At(x, y), Looks(BLACK));
    // A sibling made after the masked group is neither clipped nor faded by it.
    EXPECT_THAT(At(200, 0), Looks(WHITE));
}

}  // namespace
}  // namespace engine
