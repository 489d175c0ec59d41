/*
 * Keeps the contest's weeks and balances in memory and mirrors them in one JSON file, which the
 * constructor reads back. Dolls and votes reach a week through Change, which also drops old weeks,
 * and a successful change ends in Store, which writes everything anew. Pictures lie beside the
 * ledger as files of their own.
 */
#include "server/contest/ContestLedger.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "server/Files.h"
#include "server/contest/Digest.h"

namespace server {

// The member names are also the JSON keys, and reading requires each of them. After a rename,
// ledgers already on disk count as damaged.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ContestLedger::Entry, userId, picture, effectKey)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ContestLedger::Vote, voterId, candidateId, plus)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ContestLedger::Week, entries, votes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ContestLedger::Balance, coins, diamonds)

namespace {

namespace fs = std::filesystem;

constexpr const char* LEDGER_FILE = "ledger.json";

}  // namespace

ContestLedger::ContestLedger(fs::path folder) : folder(std::move(folder)) {
    const fs::path file = this->folder / LEDGER_FILE;
    if (!fs::exists(file)) return;
    // A ledger that the system refuses to read may well be whole, so that throws and is no reason to start afresh.
    const std::optional<std::string> text = ReadStoredFile(file);
    std::string damage = text ? "" : file.string() + " is no file";
    try {
        if (text) {
            const auto stored = nlohmann::json::parse(*text);
            stored.at("weeks").get_to(weeks);
            stored.at("balances").get_to(balances);
        }
    } catch (const nlohmann::json::exception& error) {
        damage = error.what();
    }
    if (!damage.empty()) {
        fmt::print(stderr, "Local server: the contest starts afresh: {}\n", damage);
        // Moved away, the damaged file is not overwritten by the next Store.
        fs::rename(file, file.string() + ".damaged");
    }
}

// A week nobody has written to reads as empty and is not added to the map.
ContestLedger::Week ContestLedger::Of(int week) const {
    const auto found = weeks.find(week);
    return found == weeks.end() ? Week() : found->second;
}

std::string ContestLedger::Enter(int week, const std::string& userId, std::string_view png,
                                 const std::string& effectKey) {
    // Named by its contents, the same picture sent by two players is one file.
    const Entry entry{userId, Md5(png) + ".png", effectKey};
    ReplaceFile(PictureFolder() / entry.picture, png);
    std::vector<Entry>& entries = Change(week).entries;
    // The new doll takes the old one's place in the list, because StandingsOf numbers dolls by
    // their position.
    if (const auto earlier = std::ranges::find(entries, userId, &Entry::userId); earlier != entries.end()) {
        *earlier = entry;
    } else {
        entries.push_back(entry);
    }
    Store();
    // Comes after Store, so the ledger on disk no longer names a picture when its file goes.
    DeleteUnusedPictures();
    return entry.picture;
}

void ContestLedger::AddVote(int week, Vote vote) {
    Change(week).votes.push_back(std::move(vote));
    Store();
}

bool ContestLedger::RemoveVote(int week, const Vote& vote) {
    std::vector<Vote>& votes = Change(week).votes;
    // Equality covers the direction too, so a plus does not take back a minus.
    const auto found = std::ranges::find(votes, vote);
    if (found == votes.end()) return false;
    votes.erase(found);
    Store();
    return true;
}

bool ContestLedger::SetBalance(const std::string& userId, Balance balance) {
    if (balances.size() >= MOST_BALANCES && !balances.contains(userId)) return false;
    balances[userId] = balance;
    Store();
    return true;
}

ContestLedger::Week& ContestLedger::Change(int week) {
    // For week 12 this erases all weeks below 11 and keeps 11 and 12.
    weeks.erase(weeks.begin(), weeks.lower_bound(week - 1));
    return weeks[week];
}

void ContestLedger::Store() const {
    ReplaceFile(folder / LEDGER_FILE, nlohmann::json{{"weeks", weeks}, {"balances", balances}}.dump());
}

void ContestLedger::DeleteUnusedPictures() const {
    std::set<std::string> used;
    for (const auto& [number, week] : weeks) {
        for (const Entry& entry : week.entries) used.insert(entry.picture);
    }
    for (const auto& file : fs::directory_iterator(PictureFolder())) {
        if (!used.contains(file.path().filename())) fs::remove(file);
    }
}

}  // namespace server
