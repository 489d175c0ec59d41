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

const Command COMMANDS[]{
    {"wait", "SECONDS", Wait},
    {"clock", "+SECONDS|-SECONDS", MoveClock, CommandKind::Preparing},
};

}  // namespace
}  // namespace drive
