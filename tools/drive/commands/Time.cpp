/*
 * Script commands about time. Each handler takes its argument from the parsed line and either acts
 * on the running game through the Driver or changes the engine's clock by static calls, and the
 * table at the end binds handlers to command words.
 */
#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/data/Clock.h"

namespace drive {
namespace {

void Wait(Driver& driver, const Line& line) {
    driver.RunSeconds(line.Number(0));
}

void MoveClock(Driver& /*driver*/, const Line& line) {
    engine::Clock::Shift(engine::TimeSpan::FromSeconds(line.Number(0)));
}

void SetRealTime(Driver& driver, const Line& line) {
    // Checked first, because the comparison below would take a misspelt word for off.
    if (line.Word(0) != "on" && line.Word(0) != "off") throw Failure("real time is on or off");
    driver.SetRealTime(line.Word(0) == "on");
}

void SetZone(Driver& /*driver*/, const Line& line) {
    engine::Clock::SimulateZone(engine::TimeSpan::FromHours(line.Number(0)));
}

const Command COMMANDS[]{
    {"wait", "SECONDS", Wait},
    {"real-time", "on|off", SetRealTime},
    {"clock", "+SECONDS|-SECONDS", MoveClock, CommandKind::Preparing},
    {"zone", "HOURS", SetZone, CommandKind::Standing},
};

}  // namespace
}  // namespace drive
