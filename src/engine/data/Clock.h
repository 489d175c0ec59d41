#pragma once

#include "engine/data/DateTime.h"

namespace engine {

// The device's wall clock, which the player may set to anything at any moment. (Time counts the game's own frames.)
// Every function may be called from any thread.
class Clock {
public:
    static DateTime Now();  // Local time.
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static DateTime ToLocal(DateTime utc);

    // Real seconds from an arbitrary moment, never going back and never simulated. For measuring only.
    static double RealSeconds();

    // Leaves the system's clock: from now on it is `start`, in a zone equal to UTC, until Advance or Shift moves it.
    static void Simulate(DateTime start);
    static bool IsSimulated();
    // Puts a simulated clock's local time that far ahead of UTC, as a journey or a change of summer time does.
    static void SimulateZone(TimeSpan offset);

    // The engine calls this every frame. It moves a simulated clock only.
    static void Advance(double seconds);

    // Moves either kind of clock, as the player might in the device's settings.
    static void Shift(TimeSpan span);

    // Back to the system's clock, unshifted.
    static void Reset();
};

}  // namespace engine
