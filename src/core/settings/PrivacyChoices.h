#pragma once

#include <string_view>

namespace core {

// The player's answers to the privacy questions, as the preferences keep them. 0 means that there is no answer yet.
struct PrivacyChoices {
    static constexpr std::string_view AGE_KEY = "yes_age";  // 16 or older.
    static constexpr std::string_view SHARE_DATA_KEY = "yes_share_data";
    static constexpr std::string_view POLICY_KEY = "privacy_policy_accept";
    static constexpr int YES = 1;
    static constexpr int NO = -1;

    // Each is saved at once. The first two also set the game manager's flag.
    static void AnswerAge(bool yes);
    static void AnswerShareData(bool yes);
    static void AcceptPolicy();
};

}  // namespace core
