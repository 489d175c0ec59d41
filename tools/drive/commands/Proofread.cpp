/*
 * Looks over the visible texts for faults a reader would notice, adds the faults of placement, and
 * fails once with the whole list, one fault to a line. A run without faults prints nothing.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "drive/Command.h"
#include "drive/Placement.h"
#include "drive/Sight.h"
#include "engine/data/Strings.h"
#include "engine/ui/Text.h"

namespace drive {
namespace {

// In canvas units, which are about half a point on a phone.
constexpr float SMALLEST_FONT_SIZE = 19;

// Gives only the first fault that applies, so a text that both overflows and is too small is
// reported as overflowing. An empty text has no fault.
std::optional<std::string> FaultOf(const engine::Text& text) {
    const std::string& words = text.GetText();
    if (words.empty()) return std::nullopt;
    // "none" must be the whole text, while "key." counts anywhere in it.
    if (words == "none" || engine::Contains(words, "key.")) return "has no translation";
    if (engine::Contains(words, "{0}")) return "was never filled in";
    if (!text.MissingCharacters().empty()) return "has letters that no font shows";
    if (text.Overflows()) return "overflows";
    if (text.ShownFontSize() < SMALLEST_FONT_SIZE) return fmt::format("has size {:.1f}", text.ShownFontSize());
    return std::nullopt;
}

void Proofread(Driver& /*driver*/, const Line& /*line*/) {
    std::vector<std::string> faults;
    for (const auto& node : VisibleNodes()) {
        const auto text = node->Get<engine::Text>();
        // Nodes without a text pass as faultless here.
        if (const auto fault = text ? FaultOf(*text) : std::nullopt) {
            faults.push_back(fmt::format("{} \"{}\" {}", node->Path(), text->GetText(), *fault));
        }
    }
    for (std::string& fault : PlacementFaults()) faults.push_back(std::move(fault));
    if (!faults.empty()) throw Failure(fmt::format("{}", fmt::join(faults, "\n")));
}

const Command PROOFREAD{"proofread", "", Proofread};

}  // namespace
}  // namespace drive
