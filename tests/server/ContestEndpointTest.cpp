/*
 * Sends requests straight to the contest endpoint, without a network, and reads its text answers
 * and the files it keeps. The fixture owns a temporary folder and a clock that stands still until
 * a test moves it, so a week passes by adding to now. Tests that need a restart build a second
 * endpoint on the same folder, where only the files carry over. Others plant a ledger, a link or a
 * pipe there to see how it copes.
 */
#include "server/contest/ContestEndpoint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "server/contest/Digest.h"
#include "support/FullDisk.h"
#include "support/Present.h"
#include "support/TempFolder.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using Form = std::map<std::string, std::string>;

// Day 0 of the clock, 1 January 1970, was a Thursday, so four days on is a Monday. A hundred weeks
// later the contest's week 100 begins.
constexpr std::int64_t MONDAY = 100 * WEEK + 4 * DAY;
// The id under which the sample doll stands as a candidate: the package name from build.json and
// the Md5 of her name.
const std::string SAMPLE = "app_" + Md5("Ann");

class ContestEndpointTest : public testing::Test {
protected:
    // Members are built before this body runs, so the endpoint exists before its settings and
    // samples do and has to read them later.
    ContestEndpointTest() {
        fs::create_directories(site.documents / "pimbo-dolls/contest");
        fs::create_directories(root / "settings");
        std::ofstream(root / "settings/build.json") << R"({"packageNameCrossPlatform":"app","contestSalt":"salt"})";
        std::ofstream(site.documents / "pimbo-dolls/contest/samples.json") << R"({"dolls":[{"name":"Ann"}]})";
    }

    Response Post(int type, Form form = {}) {
        Request request{.method = "POST", .path = "/pimbo-dolls/contest/script2.php"};
        // merge keeps the keys that form already has, so a test's own user_id wins over "me".
        form.merge(Form{{"request_type", std::to_string(type)}, {"user_id", "me"}});
        for (const auto& [name, value] : form) request.fields[name].content = value;
        return Present(contest->Handle(request), request.path);
    }

    Response Upload(Form form = {}) {
        // 200 is the decimal value of 0xC8, the byte that fills png after its eight-byte
        // signature, and salt comes from build.json. A field that the caller passes replaces the
        // valid one, so a test can spoil a single thing.
        form.merge(Form{{"image_data", png}, {"code", Md5("salt200200200200200200200200200200")}});
        return Post(2, form);
    }

    int SampleScore() {
        const std::string status = Post(1).body;
        // The score follows the picture's name and a comma; 8 is the length of "Ann.png,". stoi
        // stops at the first character that is no digit.
        return std::stoi(status.substr(status.find("Ann.png,") + 8));
    }

    TempFolder folder;
    fs::path root = folder.Path();
    std::int64_t now = MONDAY;
    // The clock reads now at each call, so a change to now takes effect without a new endpoint.
    Site site{root / "server", root / "state", "http://here", [this] { return now; }};
    std::unique_ptr<ContestEndpoint> contest = std::make_unique<ContestEndpoint>(site);
    std::string png = "\x89PNG\r\n\x1a\n" + std::string(200, '\xC8');
};

TEST_F(ContestEndpointTest, WeeksAndPhasesFollowTheClock) {
    // The submission phase lasts 4 days, 345600 seconds, and the week 7 days, 604800 seconds.
    EXPECT_THAT(Post(0).body,
                HasSubstr("number=100|contest-status=0|time-next-status=345600|time-next-status2=604800"));
    now += WEEK - 1;
    // One second before the week ends, the next change is 1 second away, and the one after it
    // comes 345600 later, at the end of the next submission phase.
    EXPECT_THAT(Post(0).body, HasSubstr("number=100|contest-status=1|time-next-status=1|time-next-status2=345601"));
    now += 1;
    EXPECT_THAT(Post(0).body, HasSubstr("number=101|contest-status=0"));
}

TEST_F(ContestEndpointTest, KeepsADollAcrossRestartsUntilSheHasPlaced) {
    const std::string path = "/pimbo-dolls/contest/pictures/" + Md5(png) + ".png";
    EXPECT_EQ(Upload({{"effect_key", "stars"}}).body, "saved_image=http://here" + path);
    // The first endpoint is gone before the second starts, so the doll can only come from the
    // files.
    contest.reset();
    contest = std::make_unique<ContestEndpoint>(site);
    EXPECT_THAT(Post(1).body, HasSubstr("my-picture-url=http://here" + path + "|my-effect-key=stars"));
    EXPECT_EQ(Present(contest->Handle({.method = "GET", .path = path}), path).body, png);
    // The ledger lies one folder above the pictures; the path gets no response at all.
    EXPECT_FALSE(contest->Handle({.method = "GET", .path = "/pimbo-dolls/contest/pictures/../ledger.json"}));

    now += WEEK;
    // A week later the doll has left the running contest, where her url is empty, and stands among
    // the winners instead.
    EXPECT_THAT(Post(1).body, testing::ContainsRegex("my-picture-url=\\|.*contestants=\\|winners=.*me,http://here"));
}

std::string Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Neither the ledger nor a picture is written through a link at its draft's name, and a write that the disk refuses
// leaves no draft.
TEST_F(ContestEndpointTest, StoresNothingThroughALinkBesideItsFilesNorLeavesADraftOfAFailedWrite) {
    const fs::path ledger = site.state / "contest/ledger.json";
    const fs::path picture = site.state / "contest/pictures" / (Md5(png) + ".png");
    fs::create_directories(picture.parent_path());
    std::ofstream(root / "outside") << "theirs";
    for (const fs::path& file : {ledger, picture}) {
        fs::create_symlink(root / "outside", file.string() + ".new");
    }
    Upload();
    EXPECT_EQ(Read(root / "outside"), "theirs");
    // symlink_status does not follow links, so a planted link that had been moved into the
    // ledger's place would be noticed here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ledger)));
    EXPECT_EQ(Read(picture), png);

    const auto files = [&] {
        std::vector<fs::path> found;
        for (const auto& file : fs::recursive_directory_iterator(site.state)) found.push_back(file.path());
        // Directory iteration has no fixed order, so the lists are sorted before they are
        // compared.
        std::ranges::sort(found);
        return found;
    };
    const std::vector<fs::path> before = files();
    bool refused = false;
    {
        // Writes fail until the end of this block. The catch sits inside it, and the files are
        // listed after the disk works again.
        const FullDisk full;
        try {
            Post(5, {{"coins", "7"}, {"diamonds", "1"}});
        } catch (const std::runtime_error&) {
            refused = true;
        }
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(files(), before);
}

// A pipe would hold the start for ever.
TEST_F(ContestEndpointTest, StartsAfreshFromALedgerThatIsNoFileAndKeepsItAside) {
    contest.reset();
    const fs::path ledger = site.state / "contest/ledger.json";
    fs::create_directories(ledger.parent_path());
    ASSERT_EQ(mkfifo(ledger.c_str(), 0600), 0);
    contest = std::make_unique<ContestEndpoint>(site);
    // The pipe is moved to a new name and not deleted, and the upload below shows that a new
    // ledger took its place.
    EXPECT_TRUE(fs::is_fifo(ledger.string() + ".damaged"));
    EXPECT_THAT(Upload().body, HasSubstr("saved_image="));
}

TEST_F(ContestEndpointTest, RefusesUploadsThatAreUnsignedOversizedOrMalformed) {
    // Each form replaces one field of a valid upload. The answers part their fields with "|", so
    // an effect key that contains one could add a field of its own.
    const std::pair<Form, int> cases[]{
        {{{"code", Md5("guess")}}, 403},
        {{{"image_data", png + std::string(ContestEndpoint::LARGEST_PICTURE_BYTES, 'x')}}, 413},
        {{{"image_data", png.substr(0, 109)}}, 400},
        {{{"image_data", std::string(200, '\xC8')}}, 400},
        {{{"user_id", "../me"}}, 400},
        {{{"effect_key", "a|banned=1"}}, 400},
    };
    for (const auto& [form, status] : cases) EXPECT_EQ(Upload(form).status, status) << form.begin()->first;
    EXPECT_THAT(Post(1).body, Not(HasSubstr("pictures/")));
}

TEST_F(ContestEndpointTest, CountsVotesOnlyWhileTheVotingRuns) {
    const Form sample{{"candidate_id", SAMPLE}};
    // The clock still stands in the submission phase, so the vote must fail for that reason alone.
    EXPECT_EQ(Post(3, sample).body, "vote=rejected");
    now += ContestCalendar::SUBMISSION_LENGTH;
    const int before = SampleScore();

    EXPECT_EQ(Post(4, sample).body, "vote=accepted");
    // Down takes one point, and turning it round first gives that point back and then adds one, so
    // the score goes from before - 1 to before + 1.
    EXPECT_EQ(SampleScore(), before - 1);
    EXPECT_EQ(Post(3, sample).body, "prev-vote=cancelled|vote=accepted");
    EXPECT_EQ(SampleScore(), before + 1);
    EXPECT_THAT(Post(1).body, HasSubstr("likes=" + SAMPLE + ",1|"));
    EXPECT_EQ(Post(3, {{"candidate_id", SAMPLE}, {"cancel", "1"}}).body, "vote=cancelled");
    EXPECT_EQ(Post(3, {{"candidate_id", "nobody"}}).body, "vote=rejected");
    EXPECT_EQ(SampleScore(), before);
}

// Players that the ledger keeps stay kept, the game's own first of all, since it reports its balance from the start.
// Beyond them a new one is turned down, so that ever new names cannot swell the file that every change rewrites.
TEST_F(ContestEndpointTest, KeepsTheBalancesOfAsManyPlayersAsItHasRoomFor) {
    const auto report = [this](const std::string& userId, int coins) {
        return Post(5, {{"user_id", userId}, {"coins", std::to_string(coins)}, {"diamonds", "7"}});
    };
    EXPECT_EQ(report("me", 1).body, "money=saved");
    // Begins at 1 because "me" holds the first place, so the loop fills exactly the rest.
    for (std::size_t other = 1; other < ContestLedger::MOST_BALANCES; ++other) {
        ASSERT_EQ(report("player" + std::to_string(other), 0).body, "money=saved");
    }
    // 507 is HTTP's Insufficient Storage. Players already in the ledger can still change their
    // balance.
    EXPECT_EQ(report("stranger", 0).status, 507);
    EXPECT_EQ(report("me", 2).body, "money=saved");
    EXPECT_EQ(report("player1", 3).body, "money=saved");

    // Read from the file and not from an answer, since the limit is about what is stored.
    const auto stored = nlohmann::json::parse(std::ifstream(site.state / "contest/ledger.json")).at("balances");
    EXPECT_EQ(stored.size(), ContestLedger::MOST_BALANCES);
    EXPECT_EQ(stored.at("me").at("coins"), 2);
    EXPECT_EQ(stored.at("player1").at("coins"), 3);
    EXPECT_FALSE(stored.contains("stranger"));
}

// Every vote rewrites the ledger too, and each new name may cast a player's votes, so a week keeps so many at most.
// Taking one back, or turning one round, still works when the week is full.
TEST_F(ContestEndpointTest, KeepsAsManyVotesAWeekAsItHasRoomFor) {
    now += ContestCalendar::SUBMISSION_LENGTH;
    const int week = ContestCalendar(now).week;
    nlohmann::json votes = nlohmann::json::array();
    // Stops one short of the limit, which leaves a single place for the vote of "me".
    for (std::size_t vote = 0; vote + 1 < ContestEndpoint::MOST_VOTES; ++vote) {
        votes.push_back(
            {{"voterId", "player" + std::to_string(vote / static_cast<std::size_t>(ContestEndpoint::VOTES_PER_WEEK))},
             {"candidateId", SAMPLE},
             {"plus", true}});
    }
    fs::create_directories(site.state / "contest");
    // week is a number, so the braces make an array of pairs, [[week, {...}]], and no object. The
    // JSON library stores a map with integer keys in the same form.
    std::ofstream(site.state / "contest/ledger.json")
        << nlohmann::json{{"weeks", {{week, {{"entries", nlohmann::json::array()}, {"votes", votes}}}}},
                          {"balances", nlohmann::json::object()}};
    contest = std::make_unique<ContestEndpoint>(site);
    const Form sample{{"candidate_id", SAMPLE}};

    EXPECT_EQ(Post(3, sample).body, "vote=accepted");
    EXPECT_EQ(Post(3, {{"candidate_id", SAMPLE}, {"user_id", "stranger"}}).status, 507);
    // Turning the vote round replaces it, so the full week needs no extra place; cancelling it
    // frees one, which the stranger then gets.
    EXPECT_EQ(Post(4, sample).body, "prev-vote=cancelled|vote=accepted");
    EXPECT_EQ(Post(4, {{"candidate_id", SAMPLE}, {"cancel", "1"}}).body, "vote=cancelled");
    EXPECT_EQ(Post(3, {{"candidate_id", SAMPLE}, {"user_id", "stranger"}}).body, "vote=accepted");

    // The voting phase of the next week, whose count starts from nothing.
    now += WEEK;
    EXPECT_EQ(Post(3, {{"candidate_id", SAMPLE}, {"user_id", "stranger"}}).body, "vote=accepted");
}

}  // namespace
}  // namespace server
