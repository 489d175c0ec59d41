/*
 * Runs a real LocalServer on this machine and talks to it through an HTTP client, as a game would.
 * Each test gets its own folder, with documents to be served, and its own server, whose clock
 * reads now. Tests reach the server's behaviour from three sides: by requests, by overrides that
 * replace its answers, and by starting further servers on a port or state folder that is free,
 * taken or blocked. The last ones look at the files and threads that starting a server touches.
 */
#include "server/LocalServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <future>
#include <map>

#include "support/StandIns.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;

class LocalServerTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder / "documents/bundles");
        std::ofstream(folder / "documents/updates.json") << "{{base}} {{now}}";
        // A placeholder that cannot be filled, which the server has to answer with 500.
        std::ofstream(folder / "documents/broken.json") << "{{now+}}";
        // The s suffix keeps the zero byte and what follows it; a plain literal would end after
        // "PK". The file is 11 bytes long.
        std::ofstream(folder / "documents/bundles/hats") << "PK\0{{base}}"s;
        server = std::make_unique<LocalServer>(LocalServer::Options{.documents = folder / "documents",
                                                                    .clock = [this] { return now.load(); },
                                                                    .requestLog = folder / "requests.log"});
        base = server->BaseUrl();
    }

    void TearDown() override {
        // The server stops before its folder goes, since it reads the documents and writes its log
        // there.
        server.reset();
        fs::remove_all(folder);
    }

    // The status, or 0 for a network error.
    int StatusOf(const std::string& path) const {
        // A client of its own for every request, so that several threads can call this at once.
        const auto result = httplib::Client(base).Get(path);
        return result ? result->status : 0;
    }

    std::string BodyOf(const std::string& path) const {
        const auto result = httplib::Client(base).Get(path);
        return result ? result->body : "network error";
    }

    // The process id keeps test processes that run at the same time out of each other's files.
    const fs::path folder = fs::temp_directory_path() / ("pimbo-server-test-" + std::to_string(getpid()));
    // Atomic because the server's threads read it while the test sets it.
    std::atomic<std::int64_t> now = 0;
    std::unique_ptr<LocalServer> server;
    std::string base;
};

TEST_F(LocalServerTest, FillsDocumentsAndServesOtherFilesAsTheyAre) {
    EXPECT_EQ(BodyOf("/updates.json?v=2"), base + " 1970-01-01 00:00:00");
    now = DAY;
    // A path without an extension finds updates.json too, and the document is filled anew for each
    // request.
    EXPECT_EQ(BodyOf("/updates"), base + " 1970-01-02 00:00:00");
    EXPECT_EQ(BodyOf("/bundles/hats"), "PK\0{{base}}"s);
    EXPECT_EQ(StatusOf("/broken.json"), 500);
    EXPECT_EQ(httplib::Client(base).Put("/updates.json", "{}", "text/plain")->status, 405);
}

TEST_F(LocalServerTest, TellsWhenAFileWasLastModified) {
    fs::last_write_time(folder / "documents/bundles/hats",
                        std::chrono::file_clock::from_sys(std::chrono::sys_days(2027y / 3 / 1) + 10h + 5s));
    const auto head = httplib::Client(base).Head("/bundles/hats");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->get_header_value("Last-Modified"), "Mon, 01 Mar 2027 10:00:05 GMT");
    // HEAD sends no body, yet it has to tell the length that GET would deliver.
    EXPECT_EQ(head->get_header_value("Content-Length"), "11");
}

TEST_F(LocalServerTest, ServesNothingFromOutsideItsFolder) {
    // Lies beside the documents folder. The encoded path below climbs two levels out of bundles to
    // "documents", and the .json that the server may add would make it exactly this file.
    const auto secret = folder / "documents.json";
    std::ofstream(secret) << "secret";
    fs::create_symlink(secret, folder / "documents/link");
    // Besides the ways out, the list holds two folders and a name with a zero byte, which must not
    // be cut down to updates.json.
    for (const std::string& path : {"/../documents.json"s, "/bundles/%2e%2e/%2e%2e/documents"s, "/" + secret.string(),
                                    "/link"s, "/"s, "/bundles"s, "/updates.json%00.png"s}) {
        EXPECT_EQ(StatusOf(path), 404) << path;
    }
}

TEST_F(LocalServerTest, SendsAFewRangesOfAFileAndAnythingMoreWhole) {
    std::string digits;
    // Byte n holds the last digit of n, so each expected body can be read off its range: bytes 97
    // to 99 are "789".
    for (int i = 0; i < 100; ++i) digits += static_cast<char>('0' + i % 10);
    std::ofstream(folder / "documents/bundles/digits") << digits;
    // Asks for the whole file a thousand times over, 100000 bytes for a file of 100.
    std::string thousandWholes = "bytes=0-";
    for (int i = 1; i < 1000; ++i) thousandWholes += ",0-";

    struct Case {
        std::string path;
        std::string range;
        int status;
        std::string contentRange;
        std::string body;
    };
    // A range that runs past the end is cut to it, and one that starts beyond it is dropped. If
    // none is left, as with 100- or -0, the status is 416. Overlapping ranges, or as many as nine,
    // bring the whole file with 200.
    const Case cases[]{
        {"/bundles/digits", "bytes=2-4", 206, "bytes 2-4/100", "234"},
        {"/bundles/digits", "bytes=-3", 206, "bytes 97-99/100", "789"},
        {"/bundles/digits", "bytes=95-500", 206, "bytes 95-99/100", "56789"},
        {"/bundles/digits", "bytes=0-1,300-", 206, "bytes 0-1/100", "01"},
        {"/bundles/digits", "bytes=100-", 416, "bytes */100", ""},
        {"/bundles/digits", "bytes=-0", 416, "bytes */100", ""},
        {"/bundles/digits", "bytes=0-9,5-", 200, "", digits},
        {"/bundles/digits", thousandWholes, 200, "", digits},
        {"/bundles/digits", "bytes=0-0,2-2,4-4,6-6,8-8,10-10,12-12,14-14,16-16", 200, "", digits},
        {"/nothing", "bytes=0-2", 404, "", "Not found"},
    };
    for (const Case& row : cases) {
        const auto result = httplib::Client(base).Get(row.path, {{"Range", row.range}});
        ASSERT_TRUE(result) << row.range;
        EXPECT_EQ(result->status, row.status) << row.range;
        EXPECT_EQ(result->get_header_value("Content-Range"), row.contentRange) << row.range;
        EXPECT_EQ(result->body, row.body) << row.range;
    }

    // Two separate ranges come as one multipart body, each part with its own Content-Range; -1
    // means the last byte.
    const auto parts = httplib::Client(base).Get("/bundles/digits", {{"Range", "bytes=10-11,-1"}});
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->status, 206);
    EXPECT_THAT(parts->get_header_value("Content-Type"), testing::StartsWith("multipart/byteranges; boundary="));
    EXPECT_THAT(parts->body, testing::ContainsRegex("Content-Range: bytes 10-11/100\r\n\r\n01\r\n.*"
                                                    "Content-Range: bytes 99-99/100\r\n\r\n9\r\n"));
}

TEST_F(LocalServerTest, TheClosestOverrideAnswersUntilItIsRestored) {
    // All three patterns fit /bundles/hats and two fit /bundles/shoes; the most exact one decides.
    server->Override().Drop("*");
    server->Override().Fail("/bundles/*", 503);
    server->Override().Answer("/bundles/hats", "garbage");
    EXPECT_EQ(StatusOf("/updates.json"), 0);
    EXPECT_EQ(StatusOf("/bundles/shoes"), 503);
    EXPECT_EQ(BodyOf("/bundles/hats"), "garbage");

    server->Override().Restore("*");
    EXPECT_EQ(StatusOf("/updates.json"), 200);
    // The dropped request counts as well as the answered one.
    EXPECT_EQ(server->RequestCount("/updates.json"), 2);
}

TEST_F(LocalServerTest, StalledRequestsHoldUpNeitherOthersNorTheStop) {
    constexpr int STALLED = 20;
    server->Override().Stall("/bundles/hats");
    std::vector<std::future<int>> statuses;
    statuses.reserve(STALLED);
    for (int i = 0; i < STALLED; ++i) {
        // Each request waits on a thread of its own. All twenty have to reach the server before
        // the checks begin, or they would prove nothing about stalled ones.
        statuses.push_back(std::async(std::launch::async, [this] { return StatusOf("/bundles/hats"); }));
    }
    while (server->RequestCount("/bundles/hats") < STALLED) std::this_thread::sleep_for(1ms);

    EXPECT_EQ(StatusOf("/updates.json"), 200);
    EXPECT_EQ(statuses.front().wait_for(20ms), std::future_status::timeout);
    // Stopping the server releases the stalled requests, and they still get their answer and no
    // broken connection.
    server.reset();
    for (auto& status : statuses) EXPECT_EQ(status.get(), 200);
}

TEST_F(LocalServerTest, HandsOverAndLogsAForm) {
    server->Override().Answer("/contest", [](const Request& request) {
        // The header is sent as X-Key and looked up in lower case. at throws for a missing entry,
        // so a part that was lost cannot pass unnoticed.
        return Response{.body = request.query.at("week") + request.headers.at("x-key") +
                                request.Field("name").value_or("?") + request.fields.at("picture").fileName +
                                request.Field("picture").value_or("?")};
    });
    // The picture holds a zero byte and 0xFF, which are no text and must arrive unchanged.
    const httplib::MultipartFormDataItems form{{"name", "Mia"}, {"picture", "\0\xFF"s, "doll.png", "image/png"}};
    const auto result = httplib::Client(base).Post("/contest?week=9", {{"X-Key", "k"}}, form);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, "9kMiadoll.png\0\xFF"s);

    std::string line;
    std::getline(std::ifstream(folder / "requests.log"), line);
    // The log shows text fields as they are, but a file only by its size.
    EXPECT_THAT(line, testing::HasSubstr(R"("method":"POST","path":"/contest","query":{"week":"9"},)"
                                         R"("fields":{"name":"Mia","picture":"<2 bytes>"})"));
}

TEST_F(LocalServerTest, APortIsRefusedWhileTakenAndFreeOnceStopped) {
    const LocalServer::Options samePort{.port = std::stoi(base.substr(base.rfind(':') + 1))};
    // A finished connection on the port must not keep the next server from binding it.
    EXPECT_EQ(StatusOf("/updates.json"), 200);
    EXPECT_THROW(LocalServer{samePort}, std::runtime_error);
    server.reset();
    EXPECT_EQ(LocalServer(samePort).BaseUrl(), base);
}

TEST_F(LocalServerTest, AStateFolderIsRefusedWhileTakenAndFreeOnceStopped) {
    // The fixture's own server was given no state folder, so only the two servers made here
    // compete for this one.
    const LocalServer::Options sameState{.documents = folder / "documents", .state = folder / "state"};
    auto first = std::make_unique<LocalServer>(sameState);
    EXPECT_THAT(
        [&] { LocalServer{sameState}; },
        testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
            testing::StartsWith((folder / "state").string() + ": another game or pimbo-server is using this folder"),
            testing::HasSubstr("--home DIR"))));
    first.reset();
    EXPECT_NO_THROW(LocalServer{sameState});
}

// Each write that a kill cut short leaves a draft of its own, which the next server to hold the folder removes.
TEST_F(LocalServerTest, AServerRemovesTheDraftsThatAKilledOneLeftAndNothingElse) {
    const fs::path state = folder / "state";
    // The drafts to be removed are named after the file they were meant for, with a dot, six
    // characters and .new added.
    const fs::path stale[]{state / "contest/ledger.json.k3x9a0.new", state / "contest/pictures/ab.png.aaaaaa.new"};
    // The first lacks the six characters; the second has them in capitals, and no .json or .png
    // before them.
    const fs::path kept[]{state / "contest/ledger.json.new", state / "contest/notes.ABCDEF.new"};
    for (const fs::path& file : {stale[0], stale[1], kept[0], kept[1]}) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "draft";
    }
    std::ofstream(folder / "outside") << "theirs";
    // The name fits a draft, but a link is not a regular file, so it has to stay, and so does its
    // target.
    const fs::path link = state / "contest/link.json.zzzzzz.new";
    fs::create_symlink(folder / "outside", link);
    {
        // The clearing happens while this server starts and takes the folder. The block ends its
        // life before the files are checked.
        const LocalServer taken({.documents = folder / "documents", .state = state});
        EXPECT_THROW(LocalServer({.documents = folder / "documents", .state = state}), std::runtime_error);
    }
    // symlink_status looks at the name itself, so even a dangling link there would count as left
    // over.
    for (const fs::path& file : stale) EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::is_regular_file(file)) << file;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::exists(folder / "outside"));
}

// A pipe there would hold the start for ever, and a link would have the server create a file wherever it leads.
TEST_F(LocalServerTest, AStateFolderWhoseLockIsNoFileIsNamedAndNeitherWaitedOnNorFollowed) {
    const fs::path outside = folder / "outside";
    // Each entry has a name, used for the folder, and a function that puts something other than a
    // file at the given path and returns 0 on success.
    for (const auto& [name, make] : StandInsForAFile(outside)) {
        const fs::path state = folder / name;
        fs::create_directories(state);
        ASSERT_EQ(make(state / ".lock"), 0) << name;
        EXPECT_THAT(
            [&] { LocalServer({.documents = folder / "documents", .state = state}); },
            testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                testing::StartsWith((state / ".lock").string() + ": "), testing::HasSubstr("no ordinary file"))))
            << name;
    }
    // Nothing created this file before, so if it existed now, a server would have made it through
    // a link.
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
}

// The blocked signals of each of the process's threads, by its id.
std::map<std::string, std::uint64_t> BlockedSignals() {
    std::map<std::string, std::uint64_t> threads;
    for (const auto& thread : fs::directory_iterator("/proc/self/task")) {
        std::ifstream status(thread.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("SigBlk:")) {
                // Linux prints the mask as hexadecimal digits, in which bit n - 1 stands for
                // signal n.
                threads[thread.path().filename()] = std::stoull(line.substr(line.find(':') + 1), nullptr, 16);
            }
        }
    }
    return threads;
}

// So that pimbo-server can wait for them on its own thread, and either of them ends a start that waits.
TEST_F(LocalServerTest, ItsThreadsLeaveInterruptionsToTheProgramsOwn) {
    // SIGINT is 2 and SIGTERM 15, so the mask has bits 1 and 14, 0x4002.
    const std::uint64_t interruptions = (1U << (SIGINT - 1)) | (1U << (SIGTERM - 1));
    // The fixture's server already has threads, so only ids that are new after this point belong
    // to the other one.
    const auto before = BlockedSignals();
    const LocalServer other({.documents = folder / "documents"});
    int started = 0;
    for (const auto& [thread, blocked] : BlockedSignals()) {
        if (!before.contains(thread)) {
            ++started;
            EXPECT_EQ(blocked & interruptions, interruptions) << thread;
        }
    }
    // Without a new thread the loop would have checked nothing and passed.
    EXPECT_GT(started, 0);
    sigset_t own;
    // With a null set the call changes nothing and only reports the mask. The thread that started
    // the server must still receive both signals.
    pthread_sigmask(SIG_BLOCK, nullptr, &own);
    EXPECT_FALSE(sigismember(&own, SIGINT) || sigismember(&own, SIGTERM));
}

}  // namespace
}  // namespace server
