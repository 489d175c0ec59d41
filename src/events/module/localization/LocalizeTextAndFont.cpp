/*
 * Replaces a label's text and font with the table's entry for its key, and remembers that key
 * across language changes.
 */
#include "events/module/localization/LocalizeTextAndFont.h"

#include <algorithm>

#include "engine/data/Log.h"
#include "engine/ui/Text.h"

namespace events {

ENGINE_COMPONENT(LocalizeTextAndFont);

void LocalizeTextAndFont::OnBind() {
    label = Require<engine::Text>();
}

void LocalizeTextAndFont::InitKey(const TranslationTable& english) {
    // Searches by value, so where two keys share an English text, the first in key order is taken.
    const auto entry = std::ranges::find(english, label->GetText(), &TranslationTable::value_type::second);
    if (entry != english.end()) key = entry->first;
    if (!key) engine::LogWarning("Translate not found. ({})", GetNode().Path());
}

void LocalizeTextAndFont::OnLocalize(const TranslationTable& table, const engine::Font& font) {
    // Read only once, since SetText below overwrites the label and the key could not be recovered
    // from it.
    if (!key) key = label->GetText();
    const auto entry = table.find(*key);
    if (entry == table.end()) {
        label->SetText("<color=red>" + *key + "</color>");
        return;
    }
    label->SetFont(font);
    label->SetText(entry->second);
}

}  // namespace events
