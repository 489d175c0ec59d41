#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/data/Json.h"

namespace drive {

class Driver;

// Watches random play for what must hold whatever the player does, and keeps count of where the play has been.
// A place is a screen or a window, known by the name of its node.
class Watchdog {
public:
    explicit Watchdog(Driver& driver);

    // Call it after each step, with the path of the control that was played. Throws Failure.
    void Check(const std::string& controlPath);

    // The game time that has passed, the steps in each place, and the fewest nodes and bytes that were in use.
    engine::Json Report() const;

private:
    void CheckWayOut(const std::string& place);
    void CheckInputLock();

    Driver& driver;
    std::int64_t firstFrame;
    int steps = 0;
    std::map<std::string, int> stepsByPlace;
    std::string lastPlace;
    int stepsInPlace = 0;
    int stepsFrozen = 0;
    std::string dailyRewardPaid;
    std::string challengePaid;
    int fewestNodes;
    std::size_t fewestBytes;
};

}  // namespace drive
