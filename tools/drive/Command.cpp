/*
 * Keeps a table of commands by name, which each command joins on construction, and finds the one
 * for a script line, checking its argument count against the usage text.
 */
#include "drive/Command.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/data/Strings.h"

namespace drive {
namespace {

std::map<std::string, const Command*>& Registry() {
    // Built on first use, so global commands in other files can register in whatever order they
    // are initialised.
    static std::map<std::string, const Command*> commands;
    return commands;
}

}  // namespace

Command::Command(std::string name, std::string usage, Action action, CommandKind kind)
    : name(std::move(name)), usage(std::move(usage)), action(action), kind(kind) {
    if (!Registry().emplace(this->name, this).second) throw std::logic_error("two commands are named " + this->name);
}

const Command& Command::For(const Line& line) {
    const auto found = Registry().find(line.command);
    if (found == Registry().end()) throw Failure(fmt::format("there is no command \"{}\"", line.command));
    const Command& command = *found->second;

    const std::vector<std::string> words = engine::Split(command.usage, ' ', engine::EmptyParts::Drop);
    // A usage of "TARGET [SECONDS]" has two words, one of them required, so it takes one or two
    // arguments.
    const auto required = std::ranges::count_if(words, [](const auto& word) { return !word.starts_with('['); });
    const bool tooMany = line.arguments.size() > words.size() && !engine::Contains(command.usage, "...");
    if (std::ssize(line.arguments) < required || tooMany) {
        throw Failure(fmt::format("usage: {} {}", command.name, command.usage));
    }
    return command;
}

}  // namespace drive
