#include "core/save/PrizeJournal.h"

#include <algorithm>

#include "core/game/GManager.h"

namespace core {

std::vector<std::string>& PrizeJournal::Entries() const {
    return game.saveData.paidPrizes;
}

bool PrizeJournal::Pay(const std::string& prize, const std::function<void()>& pay) {
    if (IsEntered(prize)) {
        return false;
    }
    // Entered first, since paying may save on its own.
    Entries().push_back(prize);
    pay();
    game.Save();
    return true;
}

bool PrizeJournal::IsEntered(std::string_view prize) const {
    return std::ranges::find(Entries(), prize) != Entries().end();
}

void PrizeJournal::Settle(std::string_view prize) {
    std::erase(Entries(), prize);
}

std::vector<std::string> PrizeJournal::Entered(std::string_view kind) const {
    std::vector<std::string> found;
    std::ranges::copy_if(Entries(), std::back_inserter(found), [kind](const std::string& prize) {
        return prize.size() > kind.size() && prize.starts_with(kind) && prize[kind.size()] == ':';
    });
    return found;
}

}  // namespace core
