#pragma once

#include "app/Application.h"
#include "drive/Script.h"

namespace drive {

// Plays a whole script, each stretch between two restarts in a process of its own, and gives the exit code. A failure
// is printed and leaves failure.png in the home folder. Call it before any thread is started.
int Run(const Script& script, app::Options options);

}  // namespace drive
