#pragma once

#include <string>
#include <string_view>

#include "drive/Script.h"

namespace drive {

class Driver;

enum class CommandKind {
    Playing,    // Launches the game first, if it is not running yet.
    Preparing,  // May come before the launch.
    Standing,   // May come before the launch, and is given again after every restart.
};

// A word of the script language. It registers itself, so a feature adds one in a file of its own under commands/:
//
//     const Command COINS{"expect-coins", "AMOUNT", [](Driver&, const Line& line) {
//         if (core::Game().Money() != line.Number(0)) throw Failure("the purse holds another amount");
//     }};
struct Command {
    using Action = void (*)(Driver&, const Line&);

    // The usage has a word for each argument: optional ones in brackets, "..." after one that may repeat.
    Command(std::string name, std::string usage, Action action, CommandKind kind = CommandKind::Playing);

    // Throws Failure for an unknown command or the wrong number of arguments.
    static const Command& For(const Line& line);

    std::string name;
    std::string usage;
    Action action;
    CommandKind kind;
};

}  // namespace drive
