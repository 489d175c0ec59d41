#include "progression/rewards/Payout.h"

#include <climits>

#include "core/game/GManager.h"
#include "dressup/economy/MoneyPanel.h"

namespace progression {

namespace {

int Plus(int balance, int gain) {
    return balance > INT_MAX - gain ? INT_MAX : balance + gain;
}

}  // namespace

void PayOut(int coins, int diamonds) {
    core::GManager& game = core::Game();
    if (coins > 0) {
        const int before = game.Money();
        game.SetMoney(Plus(before, coins));
        game.moneyPanel->PlayGetCoinsAnimation(before);
    }
    if (diamonds > 0) {
        const int before = game.Diamonds();
        game.SetDiamonds(Plus(before, diamonds));
        game.moneyPanel->PlayGetDiamondsAnimation(before);
    }
}

}  // namespace progression
