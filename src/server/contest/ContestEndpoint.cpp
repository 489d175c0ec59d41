/*
 * Plays the weekly doll contest over a single script address, where the field request_type picks
 * the action, and serves the pictures that players sent in. Handle turns a Refusal into an error
 * answer, and Answer passes the request to one of the Tell or Take methods. These work out the
 * week from the site's clock, keep what players send in the ledger, and build the standings anew
 * from the samples and the ledger. Answers are text: "|" stands between entries, "^" between the
 * items of a list and "," within an item.
 */
#include "server/contest/ContestEndpoint.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "server/Files.h"
#include "server/contest/Digest.h"

namespace server {
namespace {

// The order is part of the protocol: 0 asks for the time and 5 reports a balance, so a new type
// belongs at the end.
enum class RequestType { Time, Status, Doll, VoteFor, VoteAgainst, Balance };

constexpr std::size_t LONGEST_NAME = 128;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
// The bytes at 100 to 109 of the picture go into its code.
constexpr std::size_t SIGNED_OFFSET = 100;
constexpr std::size_t SIGNED_LENGTH = 10;
constexpr const char* NOT_BANNED = "0";

// A request that is turned down, with the HTTP status to say so.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& reason, int status = 400) : std::runtime_error(reason), status(status) {}
    int status;
};

// A field that is present but empty passes here; Number and Name turn it down themselves.
std::string Required(const Request& request, const std::string& field) {
    auto value = request.Field(field);
    if (!value) throw Refusal(field + " is missing");
    return std::move(*value);
}

int Number(const Request& request, const std::string& field) {
    const std::string text = Required(request, field);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12x", "+5" and an empty text are refused, while "-5" is
    // read.
    if (error != std::errc() || end != text.data() + text.size()) throw Refusal(field + " is no number");
    return number;
}

// Names are passed on to other players, so they must hold none of the answers' separators.
std::string Name(const Request& request, const std::string& field) {
    std::string name = Required(request, field);
    const auto isPlain = [](unsigned char letter) {
        // The bound keeps out letters beyond ASCII, which isalnum might accept in some locales.
        return (letter < 0x80 && std::isalnum(letter)) || letter == '.' || letter == '_' || letter == '-';
    };
    if (name.empty() || name.size() > LONGEST_NAME || !std::ranges::all_of(name, isPlain)) {
        throw Refusal(field + " is malformed");
    }
    return name;
}

nlohmann::json ReadDocument(const std::filesystem::path& file) {
    // Comments in the JSON are allowed. A file that is missing or malformed throws, and since that
    // is no Refusal it ends as status 500.
    return nlohmann::json::parse(std::ifstream(file), nullptr, true, true);
}

// The server stands in for that of this very build, whose settings lie beside the documents and are not served.
std::string BuildSetting(const Site& site, const std::string& key) {
    return ReadDocument(site.documents / "../settings/build.json").at(key);
}

std::vector<Standing> Samples(const Site& site) {
    const std::string ownApp = BuildSetting(site, "packageNameCrossPlatform");
    // The leading slash has to go, or the path would count as absolute and replace the documents
    // folder.
    const auto document = ReadDocument(site.documents / ContestEndpoint::FOLDER.substr(1) / "samples.json");
    std::vector<Standing> samples;
    for (const auto& doll : document.at("dolls")) {
        const std::string name = doll.at("name");
        // A sample gets an id shaped like "app_hash", the same on each call, so that votes for her
        // still find her later.
        samples.push_back({.userId = doll.value("app", ownApp) + "_" + Md5(name),
                           .picture = "samples/" + name + ".png",
                           .effectKey = doll.value("effect", "")});
    }
    return samples;
}

// Appends each signed byte to the salt as a decimal number without a separator, so bytes 137 and 5
// add "1375", and hashes the result. The bytes must be read as unsigned, or those from 128 up
// would turn negative. The picture must reach the signed part, which TakeDoll checks first.
std::string IntegrityCode(std::string salt, std::string_view png) {
    for (const unsigned char byte : png.substr(SIGNED_OFFSET, SIGNED_LENGTH)) salt += std::to_string(byte);
    return Md5(salt);
}

// The result points into the given vector and is good only as long as that is.
const Standing* Find(const std::vector<Standing>& standings, const std::string& userId) {
    const auto found = std::ranges::find(standings, userId, &Standing::userId);
    return found == standings.end() ? nullptr : &*found;
}

std::vector<std::string> VotesOf(const ContestLedger::Week& week, const std::string& userId) {
    std::vector<std::string> votes;
    for (const ContestLedger::Vote& vote : week.votes) {
        // A vote for doll "x" becomes "x,1" and one against her "x,0".
        if (vote.voterId == userId) votes.push_back(fmt::format("{},{:d}", vote.candidateId, vote.plus));
    }
    return votes;
}

}  // namespace

std::optional<Response> ContestEndpoint::Handle(const Request& request) {
    constexpr std::string_view PICTURES = "pictures/";
    if (!request.path.starts_with(FOLDER)) return std::nullopt;
    const std::string rest = request.path.substr(FOLDER.size());
    if (rest.starts_with(PICTURES) && request.IsRead()) {
        const auto file = FindFile(ledger.PictureFolder(), "/" + rest.substr(PICTURES.size()));
        return file ? std::optional(FileResponse(*file)) : std::nullopt;
    }
    // Anything else in the folder, the samples' pictures included, is left to other endpoints.
    if (rest != "script2.php") return std::nullopt;
    if (request.method != "POST") return Response{.status = 405, .headers = {{"Allow", "POST"}}};
    try {
        return Response{.body = Answer(request)};
    } catch (const Refusal& refusal) {
        return Response{.status = refusal.status, .body = fmt::format("error={}", refusal.what())};
    }
}

std::string ContestEndpoint::Answer(const Request& request) {
    const std::string userId = Name(request, "user_id");
    // A number outside the list, such as 6 or -1, matches no case and reaches the refusal at the
    // end.
    switch (static_cast<RequestType>(Number(request, "request_type"))) {
        case RequestType::Time:
            return TellTime();
        case RequestType::Status:
            return TellStatus(userId);
        case RequestType::Doll:
            return TakeDoll(userId, request);
        case RequestType::VoteFor:
            return TakeVote(userId, request, true);
        case RequestType::VoteAgainst:
            return TakeVote(userId, request, false);
        case RequestType::Balance:
            return TakeBalance(userId, request);
    }
    throw Refusal("request_type is unknown");
}

std::string ContestEndpoint::TellTime() const {
    // Read once, so that the time and the week in the answer agree even around midnight on Monday.
    const std::int64_t now = site.clock();
    const ContestCalendar today(now);
    return fmt::format("server-time={}|week-number={}|contest-status={:d}|time-next-status={}|time-next-status2={}",
                       now, today.week, today.IsVoting(), today.UntilNextPhase(), today.UntilPhaseAfterNext());
}

std::string ContestEndpoint::TellStatus(const std::string& userId) const {
    const ContestCalendar today = Today();
    const auto running = Standings(today.week, today.ShareOfVotingDone());
    // Last week's voting is over, hence the full share.
    const auto previous = Standings(today.week - 1, 1);
    const auto votes = VotesOf(ledger.Of(today.week), userId);
    const Standing* own = Find(running, userId);

    std::vector<std::string> contestants;
    std::vector<std::string> winners;
    // While dolls are being sent in, the winners are last week's and there are no contestants.
    // During the voting both lists hold the running week, and a contestant is the winner's text
    // with the doll's uid in front.
    for (const Standing& doll : today.IsVoting() ? running : previous) {
        winners.push_back(fmt::format("{},{}", doll.userId, Describe(doll)));
        if (today.IsVoting()) contestants.push_back(fmt::format("{},{}", doll.uid, winners.back()));
    }

    std::vector<std::string> entries{
        "banned=" + Ban(),
        fmt::format("version=android^{0},amazon^{0},ios^{0}", restrictions.requiredVersion),
        "my-picture-url=" + (own ? AddressOf(own->picture) : ""),
        "my-effect-key=" + (own ? own->effectKey : ""),
        // The game empties its winners on reading the contestants, so these go first.
        fmt::format("contestants={}", fmt::join(contestants, "^")),
        fmt::format("winners={}", fmt::join(winners, "^")),
        fmt::format("likes={}", fmt::join(votes, "^")),
        fmt::format("time-until-next-status={}", today.UntilNextPhase()),
        fmt::format("contest-status={:d}", today.IsVoting()),
        fmt::format("week-number={}", today.week),
        fmt::format("vote-number={}", VOTES_PER_WEEK - std::ssize(votes)),
    };
    // Left out altogether for a player without a doll last week, whereas the entries for the
    // current doll are then sent empty.
    if (const Standing* last = Find(previous, userId)) entries.push_back("my-last-contestant=" + Describe(*last));
    return fmt::format("{}", fmt::join(entries, "|"));
}

// A doll that comes late joins the voting that is under way.
std::string ContestEndpoint::TakeDoll(const std::string& userId, const Request& request) {
    const std::string png = Required(request, "image_data");
    // The size and signature are checked before the code, which reads bytes from the middle of the
    // picture.
    if (png.size() > LARGEST_PICTURE_BYTES) throw Refusal("the picture is too large", 413);
    if (png.size() < SIGNED_OFFSET + SIGNED_LENGTH || !png.starts_with(PNG_SIGNATURE)) {
        throw Refusal("the picture is no PNG");
    }
    if (Required(request, "code") != IntegrityCode(BuildSetting(site, "contestSalt"), png)) {
        throw Refusal("the code is wrong", 403);
    }
    if (Ban() != NOT_BANNED) throw Refusal("the player is banned", 403);
    // A player may leave the effect out, but one that is sent empty is refused as malformed.
    const std::string effectKey = request.Field("effect_key") ? Name(request, "effect_key") : "";

    // Kept for both the check and the entry, so that a doll sent at the turn of the week cannot be
    // checked against one week and entered in the next.
    const int week = Today().week;
    const auto entries = ledger.Of(week).entries;
    // A full contest still takes a doll from a player who already has an entry. LocalServer lets
    // one request at a time reach the endpoints, so no other entry slips in between this count and
    // Enter.
    if (entries.size() >= MOST_ENTRIES && std::ranges::count(entries, userId, &ContestLedger::Entry::userId) == 0) {
        throw Refusal("the contest is full", 507);
    }
    return "saved_image=" + AddressOf("pictures/" + ledger.Enter(week, userId, png, effectKey));
}

// A doll may be met in many pairs, and each vote for her counts.
std::string ContestEndpoint::TakeVote(const std::string& userId, const Request& request, bool plus) {
    constexpr const char* REJECTED = "vote=rejected";
    const std::string candidateId = Name(request, "candidate_id");
    const ContestCalendar today = Today();
    // Outside the voting days, for a banned player, for one's own doll or for one not in this
    // week's standings, the vote is rejected with a normal answer, not an error status. Only the
    // doll's presence matters here, not her score.
    if (!today.IsVoting() || Ban() != NOT_BANNED || candidateId == userId ||
        !Find(Standings(today.week, 0), candidateId)) {
        return REJECTED;
    }
    // Cancelling comes before the limits, so it works with no votes left. It has to name the same
    // direction: a vote for a doll is not cancelled by a request against her.
    if (request.Field("cancel") == "1") {
        return ledger.RemoveVote(today.week, {userId, candidateId, plus}) ? "vote=cancelled" : REJECTED;
    }
    const ContestLedger::Week week = ledger.Of(today.week);
    if (std::ssize(VotesOf(week, userId)) >= VOTES_PER_WEEK) return REJECTED;
    // A changed mind takes out the opposite vote before it adds the new one, so it is let into a
    // full week.
    if (week.votes.size() >= MOST_VOTES &&
        std::ranges::count(week.votes, ContestLedger::Vote{userId, candidateId, !plus}) == 0) {
        throw Refusal("the week takes no more votes", 507);
    }
    // A player who voted for a doll and now votes against her loses the first vote, and the answer
    // mentions both steps.
    const bool changedMind = ledger.RemoveVote(today.week, {userId, candidateId, !plus});
    ledger.AddVote(today.week, {userId, candidateId, plus});
    return changedMind ? "prev-vote=cancelled|vote=accepted" : "vote=accepted";
}

std::string ContestEndpoint::TakeBalance(const std::string& userId, const Request& request) {
    // Both numbers are read before the ledger is called, so a malformed one leaves the old balance
    // as it was.
    if (!ledger.SetBalance(userId, {Number(request, "coins"), Number(request, "diamonds")})) {
        throw Refusal("the ledger keeps no more balances", 507);
    }
    return "money=saved";
}

// A ban that is over goes unmentioned, since the game reads no further than that.
std::string ContestEndpoint::Ban() const {
    // The ban for the week goes first and hides any ban with an end. One that ends at this very
    // second already counts as over. Otherwise the text is the end and the message, as in
    // "1800000000^Bad name".
    if (restrictions.bannedForWeek) return "1";
    if (restrictions.bannedUntil <= site.clock()) return NOT_BANNED;
    return fmt::format("{}^{}", restrictions.bannedUntil, restrictions.banMessage);
}

std::vector<Standing> ContestEndpoint::Standings(int week, double shareOfVotingDone) const {
    // The samples are read from their file on each call, so an edit shows without a restart.
    return StandingsOf(week, shareOfVotingDone, Samples(site), ledger.Of(week));
}

std::string ContestEndpoint::AddressOf(const std::string& picture) const {
    // Nothing is put between the parts, so the folder must bring its own slashes at both ends.
    return fmt::format("{}{}{}", site.baseUrl, FOLDER, picture);
}

std::string ContestEndpoint::Describe(const Standing& doll) const {
    // Without an effect the text still ends in a comma, so the number of parts stays the same.
    return fmt::format("{},{},{}", AddressOf(doll.picture), doll.score, doll.effectKey);
}

}  // namespace server
