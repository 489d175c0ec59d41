#pragma once

namespace progression {

// Adds to the player's balances, which stop at their largest value, and flies the gain to the money panel. An amount of
// zero or less is left out. The caller saves.
void PayOut(int coins, int diamonds);

}  // namespace progression
