#include "drive/Placement.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "core/controls/AbstractScrollableArea.h"
#include "core/controls/ScrollableArea.h"
#include "core/controls/ScrollableAreaHorizontal.h"
#include "core/windows/BaseWindow.h"
#include "drive/Sight.h"
#include "engine/data/Strings.h"
#include "engine/input/HitTest.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace drive {

using namespace engine;

namespace {

// The look's edge margin at the sides: 28 on a phone of 1080 by 2400, the narrowest that the canvas fills. The canvas
// is matched on height, so the margin is the same share of the height on every phone.
constexpr float MARGIN_PER_HEIGHT = 28.0F / 2400;
// In screen pixels: rounding and anti-aliasing, never a fault.
constexpr float SLACK = 1.5F;
// Also in screen pixels: the corners that a slightly tilted card adds to its rectangle.
constexpr float OVERLAP_SLACK = 4;
// A control over more of the screen than this is a backdrop, a catcher of taps or a page, not a piece of it.
constexpr float LARGEST_PIECE = 0.25F;
// A panel that holds a text is its label when it is not much larger than the text.
constexpr float LARGEST_LABEL_PER_TEXT = 4;
// A piece no larger than this share of its frame may sit on the frame's edge, as the close button does.
constexpr float ON_THE_EDGE = 0.25F;

// Where the diary's tips open, by a part of their path.
constexpr std::string_view TIP_LAYER = "DiaryTasksWindow/fit/frame/tipLayer/";
// Overlaps that are meant, by a part of the path of the piece on top.
constexpr std::array<std::string_view, 2> MEANT_TO_LIE_OVER{
    TIP_LAYER,             // A tip points at the task that it explains, over the others.
    "Game/Canvas/Toast/",  // A toast passes over whatever is there, for a moment.
};

enum class Kind {
    Text,     // Non-empty words.
    Label,    // The panel right behind a text: a tag, a ribbon, a pill.
    Control,  // Takes taps.
    Icon,     // Any other small picture.
};

struct Piece {
    Ref<Node> node;
    Kind kind;
    Rect rect;          // The part that is seen, in screen pixels.
    Node* layer;        // The screen or window that it belongs to.
    Ref<Node> control;  // The control that it is, or is a part of; none on its own.
    std::size_t order;  // In the order of drawing, among all that is visible.
};

// A picture that hides what is drawn before it: a panel that takes taps, such as a bar or a sheet, or anything over
// the whole screen, such as a dimmer.
struct Cover {
    Ref<Node> node;
    Rect rect;
    Node* layer;
    std::size_t order;
    bool whole;  // Over the whole screen.
};

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

float ScreenArea() {
    return Area(Rect::FromMinMax({}, Screen::Size()));
}

bool HasWords(const Node& node) {
    const auto text = node.Get<Text>();
    return text && text->Enabled() && !text->GetText().empty();
}

bool ShowsPicture(const Node& node) {
    const auto image = node.Get<Image>();
    return image && image->Enabled() && image->GetSprite();
}

bool IsControl(Node& node) {
    return FindPointerHandler(&node, PointerRole::Click) == &node;
}

// A screen or a window: the grandchildren of the game's canvas are the layers that lie over one another. A canvas
// of its own, such as the text entry's, is one layer over all of them.
Node* LayerOf(Node& node) {
    Node* layer = nullptr;
    for (Node* at = &node; at; at = at->Parent().Get()) {
        if (at->Get<core::BaseWindow>()) return at;
        if (at->Get<Canvas>() && at->Parent() && !at->Parent()->Parent()) return at;
        if (at->Parent() && at->Parent()->Parent() && at->Parent()->Parent()->Get<Canvas>()) layer = at;
    }
    return layer;
}

bool IsScreen(const Node* layer) {
    return layer && !layer->Get<core::BaseWindow>();
}

// A row whose bounds leave it no room to move stands as still as the rest of the screen.
bool CanMove(const Node& area) {
    if (const auto row = area.Get<core::ScrollableAreaHorizontal>()) return row->MaxScroll() > row->MinScroll();
    if (const auto list = area.Get<core::ScrollableArea>()) return list->GetMaxScroll() > list->GetMinScroll();
    return true;
}

bool Scrolls(const Node& node) {
    for (const Node* at = node.Parent().Get(); at; at = at->Parent().Get()) {
        if (at->Get<ScrollView>() || (at->Get<core::AbstractScrollableArea>() && CanMove(*at))) return true;
    }
    return false;
}

std::optional<Kind> KindOf(Node& node, const Rect& rect) {
    if (IsControl(node)) {
        if (Area(rect) > LARGEST_PIECE * ScreenArea()) return std::nullopt;
        return Kind::Control;
    }
    if (HasWords(node)) return Kind::Text;
    if (!ShowsPicture(node)) return std::nullopt;
    for (const auto& child : node.Children()) {
        if (child->ActiveSelf() && HasWords(*child) &&
            Area(rect) <= LARGEST_LABEL_PER_TEXT * Area(ScreenRect(*child))) {
            return Kind::Label;
        }
    }
    if (Area(rect) > LARGEST_PIECE * ScreenArea() / 4) return std::nullopt;
    return Kind::Icon;
}

struct Sight {
    std::vector<Piece> pieces;
    std::vector<Cover> covers;
};

std::optional<Cover> CoverOf(const Ref<Node>& node, const Rect& rect, std::size_t order) {
    const auto image = node->Get<Image>();
    if (!image || !image->Enabled() || image->Alpha() <= 0) return std::nullopt;
    const bool whole = rect.Intersection(Rect::FromMinMax({}, Screen::Size())) == Rect::FromMinMax({}, Screen::Size());
    if (!whole && !image->TakesInput()) return std::nullopt;
    return Cover{node, rect, LayerOf(*node), order, whole};
}

// The interface's, or else what a finger handles in the world, such as a tool on the salon's table. The world's other
// pictures are its scenery, and cover nothing.
Sight Look(bool inTheWorld) {
    Sight sight;
    const auto nodes = VisibleNodes();
    for (std::size_t order = 0; order < nodes.size(); ++order) {
        const Ref<Node>& node = nodes[order];
        if (!node->GetInParents<Canvas>() != inTheWorld) continue;
        const Rect rect = ScreenRect(*node).Intersection(ClipRect(*node));
        if (rect.IsEmpty()) continue;
        if (!inTheWorld) {
            if (auto cover = CoverOf(node, rect, order)) sight.covers.push_back(std::move(*cover));
        }
        const auto kind = KindOf(*node, rect);
        if (!kind || (inTheWorld && kind != Kind::Control)) continue;
        Ref<Node> control = FindPointerHandler(node, PointerRole::Click);
        if (control && Area(ScreenRect(*control)) > LARGEST_PIECE * ScreenArea()) control = {};
        sight.pieces.push_back({node, *kind, rect, inTheWorld ? nullptr : LayerOf(*node), control, order});
    }
    return sight;
}

bool Related(const Piece& one, const Piece& other) {
    return one.node->IsWithin(*other.node) || other.node->IsWithin(*one.node) ||
           (one.control && one.control == other.control);
}

// How far the corners of a tilted piece stand out beyond the middle of its edges, across and up.
Vec2 TiltCorners(const Piece& piece) {
    const float sine = std::abs(std::sin(piece.node->Rotation() * std::numbers::pi_v<float> / 180));
    return Vec2(piece.rect.height, piece.rect.width) * (sine / 2);
}

bool Overlap(const Piece& one, const Piece& other) {
    const Rect common = one.rect.Intersection(other.rect);
    const Vec2 slack = Vec2(OVERLAP_SLACK, OVERLAP_SLACK) + TiltCorners(one) + TiltCorners(other);
    return common.width > slack.x && common.height > slack.y;
}

bool Noticeable(const Rect& rect) {
    return rect.width > OVERLAP_SLACK && rect.height > OVERLAP_SLACK;
}

// The parts of the area outside the rectangle.
std::vector<Rect> Without(const Rect& area, const Rect& cut) {
    const Rect common = area.Intersection(cut);
    if (common.IsEmpty()) return {area};
    std::vector<Rect> parts{
        Rect::FromMinMax(area.Min(), Vec2(common.x, area.Max().y)),
        Rect::FromMinMax(Vec2(common.Max().x, area.y), area.Max()),
        Rect::FromMinMax(Vec2(common.x, area.y), Vec2(common.Max().x, common.y)),
        Rect::FromMinMax(Vec2(common.x, common.Max().y), Vec2(common.Max().x, area.Max().y)),
    };
    std::erase_if(parts, [](const Rect& part) { return part.IsEmpty(); });
    return parts;
}

// What is left to see of the area of a lower piece, once the covers drawn after it and before `until` are over it.
std::vector<Rect> Uncovered(const Rect& area, const Piece& lower, std::size_t until, const std::vector<Cover>& covers) {
    std::vector<Rect> left{area};
    for (const Cover& cover : covers) {
        if (cover.order <= lower.order || cover.order >= until || lower.node->IsWithin(*cover.node)) continue;
        if (cover.whole) return {};
        std::vector<Rect> next;
        for (const Rect& part : left) {
            for (const Rect& rest : Without(part, cover.rect)) next.push_back(rest);
        }
        left = std::move(next);
    }
    return left;
}

bool ShowsThrough(const Rect& area, const Piece& lower, std::size_t until, const std::vector<Cover>& covers) {
    return std::ranges::any_of(Uncovered(area, lower, until, covers), Noticeable);
}

// A small control on a larger one's corner, such as a badge on a doll's box, is where it is meant to be. Whole
// rectangles are compared, so that it stays so while the edge of the screen or of a list cuts into the box.
bool SitsOn(const Piece& upper, const Piece& lower) {
    const Rect over = ScreenRect(*upper.node);
    const Rect under = ScreenRect(*lower.node);
    return Area(over) < Area(under) && 2 * Area(over.Intersection(under)) > Area(over);
}

// A panel that takes taps, such as a list that drops down or a sheet that slides up, hides what lies below it: what
// lies on the panel, or is drawn after it beside it, is then no fault of the pieces below. Most of the overlap is
// enough, since a rectangle may run on past the picture that it holds.
bool Hides(const Node& panel, const Piece& lower, const Rect& common) {
    const auto image = panel.Get<Image>();
    return image && image->Enabled() && image->TakesInput() && panel.ActiveInHierarchy() &&
           !lower.node->IsWithin(panel) && 2 * Area(ScreenRect(panel).Intersection(common)) >= Area(common);
}

bool HiddenBelow(const Piece& lower, const Piece& upper) {
    const Rect common = lower.rect.Intersection(upper.rect);
    for (const Node* at = upper.node->Parent().Get(); at && at != upper.layer; at = at->Parent().Get()) {
        if (Hides(*at, lower, common)) return true;
        for (const auto& child : at->Children()) {
            if (upper.node->IsWithin(*child)) break;
            for (const auto& image : child->GetAllInChildren<Image>(false)) {
                if (Hides(image->GetNode(), lower, common)) return true;
            }
        }
    }
    return false;
}

bool IsWords(const Piece& piece) {
    return piece.kind == Kind::Text || piece.kind == Kind::Label;
}

bool IsMeantToLieOver(const Piece& piece) {
    const std::string path = piece.node->Path();
    return std::ranges::any_of(MEANT_TO_LIE_OVER, [&](std::string_view part) { return engine::Contains(path, part); });
}

// A screen drawn over another, as the top bar is over the cabinet, is compared with it where what lies between, such
// as the bar's own panel, leaves the lower piece to be seen. What is larger than the control on top, as a shelf's box
// is beside the dock's buttons, may pass below it; a badge, a name or a text may not. Windows dim what lies below.
bool Apart(const Piece& lower, const Piece& upper, const std::vector<Cover>& covers) {
    if (lower.layer == upper.layer) return Related(lower, upper) || HiddenBelow(lower, upper);
    if (!IsScreen(lower.layer) || !IsScreen(upper.layer)) return true;
    const Node& top = upper.control ? *upper.control : *upper.node;
    return Area(ScreenRect(*lower.node)) > Area(ScreenRect(top)) ||
           !ShowsThrough(lower.rect.Intersection(upper.rect), lower, upper.order, covers);
}

std::optional<std::string> Collision(const Piece& lower, const Piece& upper, const std::vector<Cover>& covers) {
    if (!Overlap(lower, upper) || IsMeantToLieOver(upper) || Apart(lower, upper, covers)) return std::nullopt;
    if (upper.kind == Kind::Control && lower.kind != Kind::Icon && !SitsOn(upper, lower)) {
        return fmt::format("{} lies over {}", upper.node->Path(), lower.node->Path());
    }
    if (IsWords(upper) && IsWords(lower)) {
        return fmt::format("{} runs into {}", upper.node->Path(), lower.node->Path());
    }
    // The words of one control that spill over another.
    if (IsWords(upper) && upper.control && lower.kind == Kind::Control && !lower.node->IsWithin(*upper.control) &&
        !SitsOn({upper.control, Kind::Control, ScreenRect(*upper.control), upper.layer, upper.control}, lower)) {
        return fmt::format("{} lies over {}", upper.node->Path(), lower.node->Path());
    }
    return std::nullopt;
}

void CheckCollisions(const Sight& sight, std::vector<std::string>& faults) {
    const std::vector<Piece>& pieces = sight.pieces;
    for (std::size_t upper = 0; upper < pieces.size(); ++upper) {
        for (std::size_t lower = 0; lower < upper; ++lower) {
            if (const auto fault = Collision(pieces[lower], pieces[upper], sight.covers)) faults.push_back(*fault);
        }
    }
}

// The panel of a screen drawn over another, such as a box for typing, that covers only a part of a text or a label
// there leaves the rest sticking out. Passing over what scrolls is what a list does; a dimmer in between makes the
// lower screen a backdrop.
void CheckCuts(const Sight& sight, std::vector<std::string>& faults) {
    for (const Piece& lower : sight.pieces) {
        if (!IsWords(lower) || !IsScreen(lower.layer) || Scrolls(*lower.node)) continue;
        for (const Cover& cover : sight.covers) {
            if (cover.whole || cover.order <= lower.order || cover.layer == lower.layer || !IsScreen(cover.layer) ||
                lower.node->IsWithin(*cover.node) || !Noticeable(lower.rect.Intersection(cover.rect))) {
                continue;
            }
            const auto left = Uncovered(lower.rect, lower, cover.order, sight.covers);
            const bool dimmed = left.empty();
            const bool sticksOut = std::ranges::any_of(
                left, [&](const Rect& part) { return std::ranges::any_of(Without(part, cover.rect), Noticeable); });
            if (!dimmed && sticksOut) {
                faults.push_back(fmt::format("{} is cut by {}", lower.node->Path(), cover.node->Path()));
            }
        }
    }
}

// How far the rectangle reaches over each side of the area: left, bottom, right, top.
std::array<float, 4> Overhangs(const Rect& rect, const Rect& area) {
    return {area.x - rect.x, area.y - rect.y, rect.Max().x - area.Max().x, rect.Max().y - area.Max().y};
}

constexpr std::array<const char*, 4> SIDES{"left", "bottom", "right", "top"};

// Above and below, the look sets the counters and the dock near the edge: a piece there need only be on the screen.
// A window keeps the margin as a screen does, with what sits on its frame's edge, such as its close button.
void CheckMargins(const std::vector<Piece>& pieces, std::vector<std::string>& faults) {
    const Vec2 screen = Screen::Size();
    const float margin = MARGIN_PER_HEIGHT * screen.y;
    const Rect inside = Rect::FromMinMax(Vec2(margin, 0), screen - Vec2(margin, 0));
    for (const Piece& piece : pieces) {
        if (Scrolls(*piece.node)) continue;
        // A badge on a control's corner goes with its control, and a window or a panel that is scaled to fit may hang
        // its ornaments to the edge.
        const bool framed =
            (piece.layer && piece.layer->Get<core::BaseWindow>()) || piece.node->GetInParents<ScaleToFit>();
        if (piece.kind == Kind::Icon && (piece.control || framed)) continue;
        const Rect rect = ScreenRect(*piece.node);
        // What runs across the whole screen is a band, such as the dock.
        const bool band = rect.width >= screen.x - 2 * margin;
        const auto overhangs = Overhangs(rect, inside);
        for (std::size_t side = 0; side < SIDES.size(); ++side) {
            if (overhangs[side] <= SLACK || (band && side % 2 == 0)) continue;
            if (side % 2 == 0) {
                faults.push_back(fmt::format("{} is {:.0f} px from the screen's {} edge, where the margin is {:.0f}",
                                             piece.node->Path(), margin - overhangs[side], SIDES[side], margin));
            } else {
                faults.push_back(fmt::format("{} runs {:.0f} px over the screen's {} edge", piece.node->Path(),
                                             overhangs[side], SIDES[side]));
            }
        }
    }
}

Ref<Node> FrameOf(const Node& layer) {
    const Ref<Node> frame = layer.Find("frame");
    return frame && frame->ActiveInHierarchy() ? frame : Ref<Node>{};
}

void CheckFrames(const std::vector<Piece>& pieces, std::vector<std::string>& faults) {
    for (const Piece& piece : pieces) {
        if (piece.kind == Kind::Icon || !piece.layer || !piece.layer->Get<core::BaseWindow>()) continue;
        // The parts of a control stand or fall with it.
        if ((piece.control && piece.control != piece.node) || IsMeantToLieOver(piece)) continue;
        const Ref<Node> frame = FrameOf(*piece.layer);
        if (!frame || !piece.node->IsWithin(*frame) || piece.node == frame) continue;
        const Rect area = ScreenRect(*frame);
        const auto overhangs = Overhangs(piece.rect, area);
        for (std::size_t side = 0; side < SIDES.size(); ++side) {
            const bool across = side % 2 == 0;
            const float size = across ? piece.rect.width : piece.rect.height;
            const bool onTheEdge =
                size <= ON_THE_EDGE * (across ? area.width : area.height) && overhangs[side] <= size / 2;
            if (overhangs[side] > SLACK && !onTheEdge) {
                faults.push_back(fmt::format("{} overhangs the {} side of its window's frame by {:.0f} px",
                                             piece.node->Path(), SIDES[side], overhangs[side]));
            }
        }
    }
}

// Across, the part of the rectangle that the picture fills, since a picture may leave transparent room at its sides.
// Slice borders keep their size in art pixels, and the rest of a picture stretches with its node.
Rect DrawnAcross(const Image& image, const Rect& rect) {
    const Sprite& sprite = image.GetSprite();
    const Vec2 canvas = sprite.Size();
    const Rect drawn = sprite.DrawnRect();
    const float width = image.GetNode().Size().x;
    if (canvas.x <= 0 || drawn.IsEmpty() || width <= 0) return rect;
    const float perArtPixel =
        sprite.Slice() != Insets{} ? rect.width / width / Sprite::PIXELS_PER_CANVAS_UNIT : rect.width / canvas.x;
    return Rect::FromMinMax(Vec2(rect.x + drawn.x * perArtPixel, rect.y),
                            Vec2(rect.Max().x - (canvas.x - drawn.Max().x) * perArtPixel, rect.Max().y));
}

// A picture larger than a piece that holds texts or controls of its own, such as the box for typing a name or the
// board of a contest's results. It keeps the side margin as its pieces do, unless it scrolls or runs across the whole
// width as a bar does. Pieces are the business of CheckMargins.
void CheckPanelMargins(const Sight& sight, std::vector<std::string>& faults) {
    const Vec2 screen = Screen::Size();
    const float margin = MARGIN_PER_HEIGHT * screen.y;
    for (const Ref<Node>& node : VisibleNodes()) {
        const auto image = node->Get<Image>();
        if (!node->GetInParents<Canvas>() || !image || !image->Enabled() || image->Alpha() <= 0 ||
            !image->GetSprite()) {
            continue;
        }
        const Rect rect = ScreenRect(*node);
        if (Area(rect) <= LARGEST_PIECE * ScreenArea() / 4 || Scrolls(*node)) continue;
        const bool holds = std::ranges::any_of(sight.pieces, [&](const Piece& piece) {
            return piece.kind != Kind::Icon && piece.node != node && piece.node->IsWithin(*node);
        });
        if (!holds) continue;
        const Rect drawn = DrawnAcross(*image, rect);
        if (drawn.x <= SLACK && drawn.Max().x >= screen.x - SLACK) continue;
        const std::array<float, 2> overhangs{margin - drawn.x, drawn.Max().x - (screen.x - margin)};
        for (std::size_t side = 0; side < overhangs.size(); ++side) {
            if (overhangs[side] <= SLACK) continue;
            faults.push_back(fmt::format("{} is {:.0f} px from the screen's {} edge, where the margin is {:.0f}",
                                         node->Path(), margin - overhangs[side], SIDES[2 * side], margin));
        }
    }
}

// Across, the part of a text's rectangle that its letters take, for a text of one line; the whole rectangle else.
Rect InkedAcross(const Text& text, const Rect& rect) {
    if (text.LineCount() != 1 || text.FontSize() <= 0) return rect;
    const Node& node = text.GetNode();
    const Vec2 end = text.EndPosition();
    const float width = text.PreferredWidth() * text.ShownFontSize() / text.FontSize();
    const float left = node.LocalToWorld(end - Vec2(width, 0)).x;
    const float right = node.LocalToWorld(end).x;
    return Rect::FromMinMax(Vec2(std::max(rect.x, left), rect.y), Vec2(std::min(rect.Max().x, right), rect.Max().y));
}

bool IsTip(const Node& node) {
    return engine::Contains(node.Path(), TIP_LAYER);
}

// A tip may hide the texts of its window that lie below it, but one that it covers only in part shows its ends on
// either side, as though the tip were cut from the page.
void CheckTipCuts(const Sight& sight, std::vector<std::string>& faults) {
    for (const Cover& tip : sight.covers) {
        if (!IsTip(*tip.node)) continue;
        for (const Piece& lower : sight.pieces) {
            if (lower.kind != Kind::Text || lower.layer != tip.layer || lower.order >= tip.order ||
                IsTip(*lower.node)) {
                continue;
            }
            const Rect inked = InkedAcross(*lower.node->Get<Text>(), lower.rect);
            if (!Noticeable(inked.Intersection(tip.rect))) continue;
            if (std::ranges::any_of(Without(inked, tip.rect), Noticeable)) {
                faults.push_back(fmt::format("{} is cut by {}", lower.node->Path(), tip.node->Path()));
            }
        }
    }
}

}  // namespace

std::vector<std::string> PlacementFaults() {
    const Sight sight = Look(false);
    std::vector<std::string> faults;
    CheckCollisions(sight, faults);
    CheckCuts(sight, faults);
    CheckMargins(sight.pieces, faults);
    CheckMargins(Look(true).pieces, faults);
    CheckFrames(sight.pieces, faults);
    CheckPanelMargins(sight, faults);
    CheckTipCuts(sight, faults);
    return faults;
}

}  // namespace drive
