#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class GManager;

// The prizes that are paid while the marks that they were taken may not be stored yet. Coins go into save.json, but
// most marks live in other files (the preferences, the diary), and a power loss can come between the two writes. So a
// prize is entered here in the same write of save.json as its coins: after a kill at any moment, either both are stored
// or neither is.
//
// The save may also fail to be written, as on a full disk, while the smaller files beside it can be. Then the payment
// lives in memory only, and its mark must not reach a file either: until a write of the save holds the payment, the
// prize is unsaved. Its entry stays, and the game raises GManager::OnPrizesSaved after the write that holds it. If none
// does before the game ends, neither the payment nor the mark is stored, and the next start offers the prize again.
//
// The contract for whoever pays a prize:
// - Pay it through Pay, which pays nothing for a prize that is entered already.
// - Unless it IsUnsaved, store its mark durably after Pay, and then call Settle. The entry leaves save.json with its
//   next write. An unsaved prize gets its mark when the game raises OnPrizesSaved, and is settled then.
// - Wherever the prize could be offered again, first look for its entry here: an entered prize counts as taken, and
//   once it is saved, its mark is stored then and it is settled.
// A prize's name begins with its kind and a colon, and names that one prize for good, so that an entry never matches
// the prize of another day or week: "diary:0:2027-03-01 09:00:00:main".
class PrizeJournal {
public:
    explicit PrizeJournal(GManager& game) : game(game) {}

    // Unless the prize is entered, calls pay, enters the prize and saves, all in one write. True when it paid.
    bool Pay(const std::string& prize, const std::function<void()>& pay);
    bool IsEntered(std::string_view prize) const;
    // Paid in this run, and held by no write of the save yet.
    bool IsUnsaved(std::string_view prize) const;
    // Leaves it to the next save to write. An unsaved prize keeps its entry.
    void Settle(std::string_view prize);
    // The entered prizes of one kind, such as "diary".
    std::vector<std::string> Entered(std::string_view kind) const;
    // Whether a prize of that kind waits for the save to hold it.
    bool AnyUnsaved(std::string_view kind) const;

private:
    std::vector<std::string>& Entries() const;

    GManager& game;
};

}  // namespace core
