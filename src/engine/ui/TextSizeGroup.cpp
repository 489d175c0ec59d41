/*
 * Each layout pass asks the shown members that have text for the font size that fits them, then
 * caps the whole group at the smallest: sizes 30, 24 and 28 give 24. Empty texts do not lower the
 * size, but receive the same cap.
 */
#include "engine/ui/TextSizeGroup.h"

#include <algorithm>
#include <limits>

#include "engine/data/Lists.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_COMPONENT(TextSizeGroup);

namespace {

constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();

}  // namespace

void TextSizeGroup::Configure(Settings& settings) {
    settings.Read("texts", names);
}

std::vector<Ref<Text>> TextSizeGroup::Members() const {
    std::vector<Ref<Text>> members;
    for (const Ref<Text>& text : GetNode().GetAllInChildren<Text>(false)) {
        if (names.empty() || Holds(names, text->GetNode().Name())) {
            members.push_back(text);
        }
    }
    return members;
}

void TextSizeGroup::OnLayout() {
    const std::vector<Ref<Text>> members = Members();
    // Stays infinite when no member has text, so such a group is given no real limit.
    float shared = NO_LIMIT;
    for (const Ref<Text>& text : members) {
        if (!text->GetText().empty()) {
            shared = std::min(shared, text->FittingFontSize());
        }
    }
    for (const Ref<Text>& text : members) {
        text->SetLargestFontSize(shared);
    }
}

}  // namespace engine
