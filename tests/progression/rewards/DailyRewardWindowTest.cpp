#include "drive/Sight.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "support/game/CabinetGameTest.h"

namespace progression {
namespace {

// The look's smallest counter, 52 pixels of art drawn for a phone 1080 wide, in the units that a window is laid out
// in before it is shrunk to fit a narrow screen.
constexpr float SMALLEST_COUNTER = 52 / 1.5F;
// Digits have no descenders, so their ink is about as tall as a capital.
constexpr float DIGIT_HEIGHT = 0.7F;
constexpr float CLEARANCE_PIXELS = 4;

float PixelsPerUnit(const engine::Node& node) {
    return node.WorldRect().width / node.Size().x;
}

engine::Rect Grown(const engine::Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float ROUNDING = 0.01F;
    return inner.x >= outer.x - ROUNDING && inner.y >= outer.y - ROUNDING &&
           inner.Max().x <= outer.Max().x + ROUNDING && inner.Max().y <= outer.Max().y + ROUNDING;
}

// Where the digits of an amount are drawn, in window pixels. Amounts are written from the left of their rectangle and
// centred on its height.
engine::Rect InkOf(const engine::Node& node) {
    const auto& text = *node.Require<engine::Text>();
    const engine::Rect rect = node.WorldRect();
    const float scale = PixelsPerUnit(node) * text.ShownFontSize();
    const engine::Vec2 ink{text.PreferredWidth() / text.FontSize() * scale, DIGIT_HEIGHT * scale};
    return {rect.x, rect.Center().y - ink.y / 2, ink.x, ink.y};
}

std::string Described(const engine::Rect& rect) {
    return fmt::format("{:.1f},{:.1f} {:.1f}x{:.1f}", rect.x, rect.y, rect.width, rect.height);
}

class DailyRewardWindowTest : public CabinetGameTest {};

// Day six pays the most, 100 coins and 5 diamonds, so its tile is the fullest; the narrowest phone shrinks the window
// the most.
TEST_F(DailyRewardWindowTest, EachDaysAmountsReadAsCountersAndKeepClearOfTheIcons) {
    engine::Screen::Resize(432, 960);
    Play(R"(write-file game/save.json '{"isNewVersionSave":true,"first_money_added":1,)"
         R"("lastGottenDailyRewardTime":"2027-02-28 09:00:00","dailyRewardSequence":5}')");
    ReachCabinet();
    Play("tap dailyRewardButton\nuntil-reachable getRewardButton\nwait 0.5\nexpect day6/rewardAmountText 100");
    const float windowScale = PixelsPerUnit(*Find("DailyRewardWindow/frame"));
    for (int day = 1; day <= 6; ++day) {
        const std::string tile = "DailyRewardWindow/day" + std::to_string(day);
        const engine::Rect card = Find(tile + "/card")->WorldRect();
        std::vector<engine::Rect> icons;
        for (const char* icon : {"/coinImage", "/diamondImage"}) {
            if (IsVisible(tile + icon)) icons.push_back(Find(tile + icon)->WorldRect());
        }
        for (const char* name : {"/rewardAmountText", "/diamondRewardAmountText"}) {
            if (!IsVisible(tile + name)) continue;
            const engine::Node& node = *Find(tile + name);
            const float size = node.Require<engine::Text>()->ShownFontSize() * PixelsPerUnit(node) / windowScale;
            const engine::Rect ink = InkOf(node);
            const std::string where = tile + name + " drawn at " + Described(ink);
            EXPECT_GE(size, SMALLEST_COUNTER) << where;
            EXPECT_TRUE(Inside(ink, card)) << where << " on a card at " << Described(card);
            for (const engine::Rect& icon : icons) {
                EXPECT_FALSE(Grown(ink, CLEARANCE_PIXELS).Overlaps(icon)) << where << " touches " << Described(icon);
            }
        }
    }
}

// The window stands over the dimmed cabinet; its button reaching onto the menu below would read as part of it.
TEST_F(DailyRewardWindowTest, TheCollectButtonKeepsClearOfTheMenuBelowOnEveryPhone) {
    ReachCabinet();
    for (const int width : {432, 540, 720}) {
        engine::Screen::Resize(width, 960);
        Play("tap dailyRewardButton\nuntil-reachable getRewardButton\nwait 0.5");
        const engine::Rect button = drive::ScreenRect(*Find("DailyRewardWindow/getRewardButton"));
        const engine::Rect menu = drive::ScreenRect(*Find("CabinetInterface/menu"));
        // Screen rectangles count up from the bottom.
        EXPECT_GE(button.y, menu.Max().y)
            << width << " wide: the button ends at " << button.y << ", the menu at " << menu.Max().y;
        Play("tap DailyRewardWindow/closeButton\nuntil-gone DailyRewardWindow");
    }
}

}  // namespace
}  // namespace progression
