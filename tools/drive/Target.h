#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace drive {

// A place that a script names: nodes by path, sprite or text, or a window pixel. docs/driving.md has the forms.
// It looks at the scene anew with every call. Points are screen pixels.
class Target {
public:
    explicit Target(std::string text);

    const std::string& Text() const { return text; }

    // In hierarchy order, hidden nodes included.
    std::vector<engine::Ref<engine::Node>> Matches() const;
    std::vector<engine::Ref<engine::Node>> VisibleMatches() const;
    // The first match that can be tapped, else the first visible one, else an active one, else any. Throws Failure.
    engine::Ref<engine::Node> Best() const;

    // Where a press reaches it.
    std::optional<engine::Vec2> FindPressPoint() const;
    // These throw a Failure that says what is in the way. A drag may pass over what cannot be pressed.
    engine::Vec2 PressPoint() const;
    engine::Vec2 PassingPoint() const;
    [[noreturn]] void FailAsUnseen() const;

private:
    struct Step {
        enum class By { Name, Sprite, Text };

        By by = By::Name;
        std::string pattern;
        int ordinal = 0;  // From 1; 0 takes them all.

        bool Accepts(const engine::Node& node) const;
    };

    static Step ParseStep(std::string_view step);
    engine::Vec2 SpotOn(const engine::Node& node) const;

    std::string text;
    std::vector<Step> steps;
    std::optional<engine::Vec2> pixel;
    std::optional<engine::Vec2> spot;
};

// Reads "12,34".
std::optional<engine::Vec2> ParsePair(std::string_view text);
// A star in the pattern stands for any run of characters.
bool MatchesPattern(std::string_view text, std::string_view pattern);

}  // namespace drive
