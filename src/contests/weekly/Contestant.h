#pragma once

#include <string>

namespace contests {

// A doll in the weekly contest.
struct Contestant {
    int uid = 0;
    std::string hardwareId;  // Its owner's user id.
    std::string pictureURL;
    int score = 0;
    int place = 0;  // From 1.
    std::string effectId;
};

// One of the player's votes.
struct ContestantLike {
    bool like = true;
    std::string hardwaredId;
};

}  // namespace contests
