/*
 * Sets the game's flag, where an answer has one, and writes the answer to the preferences at once.
 */
#include "core/settings/PrivacyChoices.h"

#include "core/game/GManager.h"
#include "engine/data/Preferences.h"

namespace core {
namespace {

void Store(std::string_view key, bool yes) {
    // A no is stored as -1, since 0 would read as a question not answered yet.
    engine::Preferences::SetInt(key, yes ? PrivacyChoices::YES : PrivacyChoices::NO);
    engine::Preferences::Save();
}

}  // namespace

void PrivacyChoices::AnswerAge(bool yes) {
    Game().yesAge = yes;
    Store(AGE_KEY, yes);
}

void PrivacyChoices::AnswerShareData(bool yes) {
    Game().yesShareData = yes;
    Store(SHARE_DATA_KEY, yes);
}

void PrivacyChoices::AcceptPolicy() {
    Store(POLICY_KEY, true);
}

}  // namespace core
