/*
 * Lets a script put restrictions on the player in the local server's contest. Each accepted line
 * replaces the whole set, so a ban and a required version do not add up, and allow clears them
 * all.
 */
#include "core/utility/Time.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "server/LocalServer.h"
#include "server/contest/ContestEndpoint.h"

namespace drive {
namespace {

server::ContestEndpoint::Restrictions RestrictionsOf(const Line& line) {
    const std::string& action = line.Word(0);
    if (action == "ban-for-week") return {.bannedForWeek = true};
    if (action == "ban-for") {
        // The ban is given as a length and stored as a moment: "ban-for 60" ends 60 seconds from
        // now.
        return {.bannedUntil = core::Time::UnixTimeNow() + engine::RoundToInt(line.Number(1)),
                .banMessage = line.Has(2) ? line.Rest(2) : ""};
    }
    if (action == "require-version") return {.requiredVersion = engine::RoundToInt(line.Number(1))};
    if (action == "allow") return {};
    throw Failure("the contest can ban-for-week, ban-for, require-version or allow");
}

void Restrict(Driver& driver, const Line& line) {
    if (!driver.App().Server()) throw Failure("the local server is not in use");
    // An unknown action throws before the assignment, so the earlier restrictions stay.
    driver.App().Server()->WithEndpoint<server::ContestEndpoint>(
        [&line](server::ContestEndpoint& contest) { contest.restrictions = RestrictionsOf(line); });
}

const Command COMMANDS[]{{"contest", "ACTION [MORE...]", Restrict}};

}  // namespace
}  // namespace drive
