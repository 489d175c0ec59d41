#pragma once

#include "server/Endpoint.h"
#include "server/contest/ContestCalendar.h"
#include "server/contest/ContestStandings.h"

namespace server {

// The weekly contest: one script that takes multipart forms and answers "key=value|key=value", and the pictures of the
// dolls. Sample dolls take part in every week. docs/contest.md describes the requests.
class ContestEndpoint final : public Endpoint {
public:
    static constexpr std::string_view FOLDER = "/pimbo-dolls/contest/";
    static constexpr std::size_t LARGEST_PICTURE_BYTES = 2 << 20;
    static constexpr std::size_t MOST_ENTRIES = 500;
    static constexpr int VOTES_PER_WEEK = 2000;  // Of each player.
    // Every vote rewrites the ledger, so ever new names must not swell a week's votes: as many as two players may cast.
    static constexpr std::size_t MOST_VOTES = 2 * static_cast<std::size_t>(VOTES_PER_WEEK);

    // What keeps players out. It holds for all of them and is not stored.
    struct Restrictions {
        bool bannedForWeek = false;
        std::int64_t bannedUntil = 0;
        std::string banMessage;
        int requiredVersion = 0;
    };
    Restrictions restrictions;

    explicit ContestEndpoint(const Site& site) : site(site), ledger(site.state / "contest") {}

    std::optional<Response> Handle(const Request& request) override;

private:
    std::string Answer(const Request& request);
    std::string TellTime() const;
    std::string TellStatus(const std::string& userId) const;
    std::string TakeDoll(const std::string& userId, const Request& request);
    std::string TakeVote(const std::string& userId, const Request& request, bool plus);
    std::string TakeBalance(const std::string& userId, const Request& request);

    std::string Ban() const;
    std::vector<Standing> Standings(int week, double shareOfVotingDone) const;
    std::string AddressOf(const std::string& picture) const;
    std::string Describe(const Standing& doll) const;
    ContestCalendar Today() const { return ContestCalendar(site.clock()); }

    const Site& site;
    ContestLedger ledger;
};

}  // namespace server
