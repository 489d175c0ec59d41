/*
 * Credits coins and diamonds in two independent steps, each skipped unless its amount is positive.
 */
#include "progression/rewards/Payout.h"

#include "core/game/GManager.h"
#include "dressup/economy/MoneyPanel.h"

namespace progression {

void PayOut(int coins, int diamonds) {
    core::GManager& game = core::Game();
    if (coins > 0) {
        // Read before the credit, because the animation is given the old balance.
        const int before = game.Money();
        game.AddMoney(coins);
        game.moneyPanel->PlayGetCoinsAnimation(before);
    }
    if (diamonds > 0) {
        const int before = game.Diamonds();
        game.AddDiamonds(diamonds);
        game.moneyPanel->PlayGetDiamondsAnimation(before);
    }
}

}  // namespace progression
