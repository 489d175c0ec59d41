/*
 * Works on two lists of the game: the entries in the save record, and the prizes that no write
 * holds yet. Pay adds a prize to both, and Settle takes it off the first only once it has left the
 * second. Nothing here shortens the second list.
 */
#include "core/save/PrizeJournal.h"

#include <algorithm>
#include <utility>

#include "core/game/GManager.h"

namespace core {
namespace {

// The length test keeps the index in range, and the colon keeps "diary" from matching "diary2:x".
bool IsOfKind(std::string_view prize, std::string_view kind) {
    return prize.size() > kind.size() && prize.starts_with(kind) && prize[kind.size()] == ':';
}

// Keeps a write within a payment from counting as the one that holds it.
class Paying {
public:
    // Remembers the earlier value, so a payment nested in another leaves the flag raised for the
    // outer one. The destructor restores it even if pay throws.
    explicit Paying(bool& flag) : flag(flag), was(std::exchange(flag, true)) {}
    ~Paying() { flag = was; }
    Paying(const Paying&) = delete;
    Paying& operator=(const Paying&) = delete;

private:
    bool& flag;
    bool was;
};

}  // namespace

std::vector<std::string>& PrizeJournal::Entries() const {
    return game.saveData.paidPrizes;
}

bool PrizeJournal::Pay(const std::string& prize, const std::function<void()>& pay) {
    if (IsEntered(prize)) {
        return false;
    }
    // Entered first, since paying may save on its own; but only the write after it holds the whole payment.
    Entries().push_back(prize);
    game.unsavedPrizes.push_back(prize);
    {
        const Paying paying(game.payingPrize);
        pay();
    }
    // The flag has its earlier value again by now, so outside any other payment this write counts
    // as holding the prize.
    game.Save();
    return true;
}

bool PrizeJournal::IsEntered(std::string_view prize) const {
    return std::ranges::find(Entries(), prize) != Entries().end();
}

bool PrizeJournal::IsUnsaved(std::string_view prize) const {
    return std::ranges::find(game.unsavedPrizes, prize) != game.unsavedPrizes.end();
}

void PrizeJournal::Settle(std::string_view prize) {
    if (!IsUnsaved(prize)) {
        std::erase(Entries(), prize);
    }
}

std::vector<std::string> PrizeJournal::Entered(std::string_view kind) const {
    std::vector<std::string> found;
    std::ranges::copy_if(Entries(), std::back_inserter(found),
                         [kind](const std::string& prize) { return IsOfKind(prize, kind); });
    return found;
}

bool PrizeJournal::AnyUnsaved(std::string_view kind) const {
    return std::ranges::any_of(game.unsavedPrizes, [kind](const std::string& prize) { return IsOfKind(prize, kind); });
}

}  // namespace core
