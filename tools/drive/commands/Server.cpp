/*
 * Lets a script make the local server misbehave or give set answers for a path, and check how
 * often a path was requested. Both commands go through ServerOf, which fails if the app runs
 * without that server.
 */
#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "server/LocalServer.h"

namespace drive {
namespace {

server::LocalServer& ServerOf(Driver& driver) {
    if (!driver.App().Server()) throw Failure("the local server is not in use");
    return *driver.App().Server();
}

void Override(Driver& driver, const Line& line) {
    constexpr int SERVER_ERROR = 500;
    server::Overrides& overrides = ServerOf(driver).Override();
    const std::string& action = line.Word(0);
    if (action == "fail") {
        // The status is optional and defaults to 500.
        overrides.Fail(line.Word(1), line.Has(2) ? engine::RoundToInt(line.Number(2)) : SERVER_ERROR);
    } else if (action == "drop") {
        overrides.Drop(line.Word(1));
    } else if (action == "stall") {
        overrides.Stall(line.Word(1));
    } else if (action == "trickle") {
        overrides.Trickle(line.Word(1));
    } else if (action == "answer") {
        // An answer written in the script can hold {{base}}, which becomes the server's own
        // address. An answer read from a file goes out as it is.
        overrides.Answer(line.Word(1), engine::ReplaceAll(line.Rest(2), "{{base}}", ServerOf(driver).BaseUrl()));
    } else if (action == "answer-file") {
        const auto body = engine::Files::Read(line.PathBesideScript(2));
        if (!body) throw Failure("cannot read the file");
        overrides.Answer(line.Word(1), *body);
    } else if (action == "restore" && line.Has(1)) {
        overrides.Restore(line.Word(1));
    } else if (action == "restore") {
        overrides.RestoreAll();
    } else {
        throw Failure("the server can fail, drop, stall, trickle, answer, answer-file or restore");
    }
}

void ExpectRequests(Driver& driver, const Line& line) {
    const auto count = ServerOf(driver).RequestCount(line.Word(0));
    // No count is not the same as a count of zero, so it fails whatever number was expected.
    if (!count) throw Failure("the local server was asked for more paths than it counts");
    if (*count != line.Number(1)) throw Failure(fmt::format("there were {}", *count));
}

const Command COMMANDS[]{
    {"server", "ACTION [PATH] [MORE...]", Override, CommandKind::Standing},
    {"expect-requests", "PATH COUNT", ExpectRequests},
};

}  // namespace
}  // namespace drive
