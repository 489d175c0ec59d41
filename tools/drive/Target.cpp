/*
 * Reads the name of a place into a window pixel or a chain of steps with an optional spot, and
 * resolves it against the live scene. The steps run from the scene root, each searching below the
 * nodes that the one before it found. Best settles on one node, and the press functions turn
 * matches into a screen point. Where they find none, FindPressPoint gives nullopt, while
 * PressPoint and PassingPoint throw a Failure with the reason.
 */
#include "drive/Target.h"

#include <functional>

#include "drive/Script.h"
#include "drive/Sight.h"
#include "engine/Engine.h"
#include "engine/data/Lists.h"
#include "engine/data/Strings.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Scene.h"

namespace drive {

using namespace engine;

namespace {

constexpr std::string_view BY_SPRITE = "sprite=";
constexpr std::string_view BY_TEXT = "text=";

void VisitBelow(const Node& node, const std::function<void(Node&)>& visit) {
    for (const auto& child : node.OwnedChildren()) {
        visit(*child);
        VisitBelow(*child, visit);
    }
}

}  // namespace

std::optional<Vec2> ParsePair(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 2) return std::nullopt;
    const auto x = ParseFloat(parts[0]);
    const auto y = ParseFloat(parts[1]);
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

bool MatchesPattern(std::string_view text, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // The loop includes the end of the text, so a star can stand for nothing: "abc" fits "abc*"
    // with at = 3 and an empty remainder.
    for (size_t at = star; at <= text.size(); ++at) {
        if (MatchesPattern(text.substr(at), pattern.substr(star + 1))) return true;
    }
    return false;
}

// The pixel is read from the member text and not from the moved source, which relies on text being
// declared before pixel.
Target::Target(std::string source) : text(std::move(source)), pixel(ParsePair(text)) {
    if (pixel) return;
    std::string_view rest = text;
    if (const size_t at = rest.rfind('@'); at != std::string_view::npos) {
        // An @ that no pair of numbers follows belongs to the name, so spot stays empty and rest
        // keeps it whole.
        spot = ParsePair(rest.substr(at + 1));
        if (spot) rest = rest.substr(0, at);
    }
    while (!rest.empty()) {
        // A text may hold slashes, so it is always the last step.
        const size_t end = rest.starts_with(BY_TEXT) ? rest.size() : std::min(rest.find('/'), rest.size());
        steps.push_back(ParseStep(rest.substr(0, end)));
        // This also skips the slash. For "A/B" the first step ends at 1 and leaves "B"; the last
        // has no slash, so the minimum keeps the cut within the text.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

Target::Step Target::ParseStep(std::string_view source) {
    Step step;
    if (const size_t mark = source.rfind('#'); mark != std::string_view::npos) {
        // Only a positive number makes an ordinal: "Row#2" gives the pattern Row and the ordinal
        // 2, while in "Row#0" the hash stays in the pattern.
        step.ordinal = std::max(ParseInt(source.substr(mark + 1)).value_or(0), 0);
        if (step.ordinal > 0) source = source.substr(0, mark);
    }
    if (source.starts_with(BY_SPRITE)) step.by = Step::By::Sprite;
    if (source.starts_with(BY_TEXT)) step.by = Step::By::Text;
    // The first equals sign is the one that closes the prefix, so later ones stay in the pattern.
    step.pattern = step.by == Step::By::Name ? source : source.substr(source.find('=') + 1);
    return step;
}

bool Target::Step::Accepts(const Node& node) const {
    if (by == By::Name) return MatchesPattern(node.Name(), pattern);
    // A node that shows no sprite or text gives nullopt here, and then even the pattern * does not
    // accept it.
    const auto shown = by == By::Sprite ? ShownSprite(node) : ShownText(node);
    return shown && MatchesPattern(*shown, pattern);
}

std::vector<Ref<Node>> Target::Matches() const {
    // A pixel target has no steps and fails here as well, so callers that allow pixels must handle
    // them before asking for nodes.
    if (steps.empty()) throw Failure(fmt::format("\"{}\" names no node", text));
    std::vector<Ref<Node>> scopes{&Scene::Root()};
    for (const Step& step : steps) {
        std::vector<Ref<Node>> found;
        const auto consider = [&](Node& node) {
            // An ordinal counts active nodes alone. With a hidden Row before two active ones,
            // Row#1 is the first active one.
            const bool counts = step.ordinal == 0 || node.ActiveInHierarchy();
            // Scopes may lie within each other, and a node below both would be found twice, which
            // would upset the ordinals.
            if (counts && step.Accepts(node) && !engine::Holds(found, Ref<Node>(&node))) {
                found.emplace_back(&node);
            }
        };
        for (const Ref<Node>& scope : scopes) {
            // A sprite or text may sit on the scope itself, so "Button/text=OK" also finds a
            // Button with its own text. A name is sought strictly below, at any depth.
            if (step.by != Step::By::Name) consider(*scope);
            VisitBelow(*scope, consider);
        }
        // An ordinal past the end matches nothing and is no error here, so a caller can go on
        // waiting for that node.
        if (step.ordinal > std::ssize(found)) return {};
        scopes = step.ordinal == 0 ? found : std::vector{found[step.ordinal - 1]};
    }
    return scopes;
}

std::vector<Ref<Node>> Target::VisibleMatches() const {
    std::vector<Ref<Node>> matches = Matches();
    std::erase_if(matches, [](const auto& node) { return !IsVisible(*node); });
    return matches;
}

Ref<Node> Target::Best() const {
    const std::vector<Ref<Node>> visible = VisibleMatches();
    for (const Ref<Node>& node : visible) {
        // A single visible match would be returned either way, so the slow search for a free point
        // is spared.
        if (visible.size() == 1 || ReachablePoint(*node)) return node;
    }
    if (!visible.empty()) return visible.front();
    const std::vector<Ref<Node>> matches = Matches();
    if (matches.empty()) throw Failure(fmt::format("nothing matches {}", text));
    const auto active = std::ranges::find_if(matches, [](const auto& node) { return node->ActiveInHierarchy(); });
    return active != matches.end() ? *active : matches.front();
}

Vec2 Target::SpotOn(const Node& node) const {
    const Rect rect = ScreenRect(node);
    if (!spot) return rect.Intersection(ClipRect(node)).Center();
    // The spot is a fraction of the whole rectangle, masked parts included, with y counted down
    // from the largest y. For 0.5,0.25 on a 200 by 100 box at 10,20 this gives 110,95.
    return {rect.x + rect.width * spot->x, rect.Max().y - rect.height * spot->y};
}

std::optional<Vec2> Target::FindPressPoint() const {
    if (pixel) return Engine::Current().WindowToScreen(*pixel);
    for (const Ref<Node>& node : VisibleMatches()) {
        // A spot that is covered is not moved elsewhere on the node; the next match is tried
        // instead.
        if (spot && Reaches(SpotOn(*node), *node)) return SpotOn(*node);
        if (const auto point = spot ? std::nullopt : ReachablePoint(*node)) return point;
    }
    return std::nullopt;
}

Vec2 Target::PressPoint() const {
    if (const auto point = FindPressPoint()) return *point;
    // PassingPoint throws on its own when the node is out of sight, so from here on the node is
    // visible and the press is either covered or lands on nothing.
    const Ref<Node> cover = HitTest(PassingPoint());
    throw Failure(cover ? fmt::format("{} cannot be reached: {} takes the press", Best()->Path(), cover->Path())
                        : fmt::format("{} takes no input", Best()->Path()));
}

Vec2 Target::PassingPoint() const {
    if (pixel) return Engine::Current().WindowToScreen(*pixel);
    const Ref<Node> node = Best();
    if (!IsVisible(*node)) FailAsUnseen();
    return SpotOn(*node);
}

void Target::FailAsUnseen() const {
    const Ref<Node> node = Best();
    // An inactive node is "hidden". An active one that is faded out, scaled to nothing or clipped
    // is "out of sight".
    throw Failure(fmt::format("{} is {}", node->Path(), node->ActiveInHierarchy() ? "out of sight" : "hidden"));
}

}  // namespace drive
