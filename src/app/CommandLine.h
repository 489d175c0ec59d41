#pragma once

#include <optional>
#include <string>

#include "app/Application.h"

namespace app {

struct CommandLine {
    Options options;
    std::string script;
    // Set when the program has nothing more to do: the help or a complaint has been printed.
    std::optional<int> exitCode;

    static CommandLine ForGame(int count, const char* const* arguments);
    static CommandLine ForDriver(int count, const char* const* arguments);
};

}  // namespace app
