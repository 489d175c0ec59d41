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
// The contract for whoever pays a prize:
// - Pay it through Pay, which pays nothing for a prize that is entered already.
// - Store its mark durably after Pay, and then call Settle. The entry leaves save.json with its next write.
// - Wherever the prize could be offered again, first look for its entry here: an entered prize counts as taken, and
//   its mark is stored then and it is settled.
// A prize's name begins with its kind and a colon, and names that one prize for good, so that an entry never matches
// the prize of another day or week: "diary:0:2027-03-01 09:00:00:main".
class PrizeJournal {
public:
    explicit PrizeJournal(GManager& game) : game(game) {}

    // Unless the prize is entered, calls pay, enters the prize and saves, all in one write. True when it paid.
    bool Pay(const std::string& prize, const std::function<void()>& pay);
    bool IsEntered(std::string_view prize) const;
    // Leaves it to the next save to write.
    void Settle(std::string_view prize);
    // The entered prizes of one kind, such as "diary".
    std::vector<std::string> Entered(std::string_view kind) const;

private:
    std::vector<std::string>& Entries() const;

    GManager& game;
};

}  // namespace core
