#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// What players have sent to the contest, kept in a folder: their dolls, votes and balances. Only the running week and
// the one before it are remembered. A change is on disk before its call returns, or the call throws.
class ContestLedger {
public:
    // Every change rewrites the whole ledger, so ever new user names must not swell it. As many as a week takes dolls.
    static constexpr std::size_t MOST_BALANCES = 500;

    struct Entry {
        std::string userId;
        std::string picture;  // The name of a file in PictureFolder, made of its contents.
        std::string effectKey;
    };
    struct Vote {
        std::string voterId;
        std::string candidateId;
        bool plus = true;

        bool operator==(const Vote&) const = default;
    };
    struct Week {
        std::vector<Entry> entries;
        std::vector<Vote> votes;
    };
    struct Balance {
        int coins = 0;
        int diamonds = 0;
    };

    // A damaged ledger is moved aside. One that the system refuses to read throws std::runtime_error, naming it.
    explicit ContestLedger(std::filesystem::path folder);

    std::filesystem::path PictureFolder() const { return folder / "pictures"; }
    Week Of(int week) const;

    // Takes the place of the user's earlier doll of that week. Answers the picture's name.
    std::string Enter(int week, const std::string& userId, std::string_view png, const std::string& effectKey);
    void AddVote(int week, Vote vote);
    // Takes one such vote back. False when there is none.
    bool RemoveVote(int week, const Vote& vote);
    // The balance of a user that it keeps, or of a new one while it keeps fewer than MOST_BALANCES. False when there
    // is no room for it: the balances that it keeps stay kept.
    bool SetBalance(const std::string& userId, Balance balance);

private:
    void Store() const;
    void DeleteUnusedPictures() const;
    Week& Change(int week);

    std::filesystem::path folder;
    std::map<int, Week> weeks;
    std::map<std::string, Balance> balances;
};

}  // namespace server
