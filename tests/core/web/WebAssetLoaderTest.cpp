/*
 * Sends requests through WebAssetLoader to the test server and reads the outcome from a trace, in
 * which each callback or later step leaves a word. The tests cover sharing of pending requests,
 * retries, batches, the kinds of callback, size bounds, caching strategies, the time-out, cache
 * locations and versioned bundles. A request is built by chained calls and sent by Run, and Finish
 * waits for it to end. Server answers and cached files have to be arranged before that.
 */
#include "core/logging/DebugLog.h"
#include "core/web/WebTest.h"
#include "engine/assets/Bundle.h"
#include "engine/net/Http.h"
#include "support/ZipOf.h"

namespace core {
namespace {

using WebAssetLoaderTest = WebTest;

// A step that ends a little later than it begins, so the trace shows whether others wait for it.
// The word is taken by value because the routine outlives the call that made it. An empty word
// makes the step throw, after the wait.
engine::Routine Step(std::string* trace, std::string word) {
    co_await engine::Seconds(0.1F);
    if (word.empty()) {
        throw std::runtime_error("broken step");
    }
    *trace += word + " ";
}

TEST_F(WebAssetLoaderTest, PendingRequestsShareOneAnswerUnlessUnshared) {
    // Echoes the question, so the trace tells whose form reached the server.
    Override().Answer("/echo", [](const server::Request& request) {
        return server::Response{.body = request.Field("question").value_or("")};
    });
    const auto form = [](const char* question) { return std::vector<FormSection>{{"question", question}}; };

    Traced(WebAssetLoader::Post(Address("/echo"), form("first"))).Run();
    // Same address and method as the request still pending, so it joins that one: its own form is
    // never sent, and it receives "first". The unshared request goes out by itself, which makes
    // two requests in all.
    Traced(WebAssetLoader::Post(Address("/echo"), form("dropped"))).Run();
    Finish(Traced(WebAssetLoader::Unshared(Address("/echo"), HttpMethod::Post).Body(form("own"))).Run());
    EXPECT_EQ(trace, "text:first text:first done done text:own done ");
    EXPECT_EQ(Server().RequestCount("/echo"), 2);
}

TEST_F(WebAssetLoaderTest, AFailureRunsOnlyItsOwnStepsAndMayBeRetriedFromItsCallback) {
    Override().Fail("/doc", 404);
    // The retry starts inside the callback of the failed request and must be a new request, not a
    // share in the failed one. It finishes during the 0.1 seconds of the mended step, which is why
    // its words come before "mended".
    Finish(Traced(WebAssetLoader::Get(Address("/doc")))
               .OnError(anyone,
                        [this](const FinishedRequest& /*failed*/) {
                            Override().Answer("/doc", "back");
                            Traced(WebAssetLoader::Get(Address("/doc"))).Run();
                        })
               .AfterSuccess(anyone, [this](const FinishedRequest& /*finished*/) { return Step(&trace, "success"); })
               .AfterError(anyone, Step(&trace, "mended"))
               .Run());
    EXPECT_EQ(trace, "error done text:back done mended ");
    // An address that is blank or has no scheme is refused while the request is being made, before
    // it is run.
    EXPECT_THROW(WebAssetLoader::Get(" "), std::invalid_argument);
    EXPECT_THROW(WebAssetLoader::Get("doc.json"), std::invalid_argument);
}

TEST_F(WebAssetLoaderTest, ABatchKeepsItsLimitAndOutlivesCallbacksThatThrowOrLoseTheirOwner) {
    ExpectError("broken callback");
    ExpectError("broken step");
    Override().Answer("/doc/*", "x");
    Override().Fail("/doc/missing");
    // The owner of one later step. It is destroyed after the step is registered and before the
    // batch runs, so "dead" must never reach the trace.
    const auto gone = engine::Node::Create("gone");

    auto batch = WebAssetLoader::Batch(1);
    // Steps that throw or have lost their owner must not keep the later ones from running, so the
    // last step still writes its word.
    batch.Add(Traced(
        WebAssetLoader::Get(Address("/doc/1"))
            .OnTextReceived(anyone, [](const std::string& /*text*/) { throw std::runtime_error("broken callback"); })
            .AfterSuccess(anyone, [this](const FinishedRequest& /*finished*/) { return Step(&trace, ""); })
            .AfterSuccess(gone.Get(), [this](const FinishedRequest& /*finished*/) { return Step(&trace, "dead"); })
            .AfterSuccess(anyone, [this](const FinishedRequest& /*finished*/) { return Step(&trace, "step"); })));
    batch.Add(Traced(WebAssetLoader::Get(Address("/doc/missing"))));
    batch.Add(Traced(WebAssetLoader::Get(Address("/doc/2"))));
    gone->Destroy();
    Finish(batch.OnComplete(anyone, [this] { trace += "all"; }).Run());

    // The word "step" stands before "error": with a limit of 1, the next request waits for the
    // later steps of the one before, and not just for its answer. The failed request holds up
    // neither the last one nor the completion.
    EXPECT_EQ(trace, "text:x done step error done text:x done all");
    EXPECT_FALSE(batch.Busy());
}

TEST_F(WebAssetLoaderTest, EachKindOfRequestReachesOnlyTheCallbacksOfItsKind) {
    Override().Answer("/picture", engine::Picture(2, 2).EncodePng());
    // Sends the request with a callback of each kind and returns the words of those that ran.
    const auto callbacksOf = [this](WebAssetRequest& request) {
        trace.clear();
        Finish(request.OnSuccess(anyone, [this](const FinishedRequest& /*finished*/) { trace += "success "; })
                   .OnBytesReceived(anyone, [this](const std::string& /*bytes*/) { trace += "bytes "; })
                   .OnTextReceived(anyone, [this](const std::string& /*text*/) { trace += "text "; })
                   .OnTextureReceived(anyone, [this](const engine::Texture& /*picture*/) { trace += "picture "; })
                   .Run());
        return trace;
    };
    // A head request brings no body, so success alone is told. A plain get passes on bytes and
    // text even for a picture, and asking for a texture puts the picture in place of the text.
    EXPECT_EQ(callbacksOf(WebAssetLoader::Head(Address("/picture"))), "success ");
    EXPECT_EQ(callbacksOf(WebAssetLoader::Get(Address("/picture"))), "success bytes text ");
    EXPECT_EQ(callbacksOf(WebAssetLoader::Get(Address("/picture")).AssetType(WebAssetContentType::Texture)),
              "success bytes picture ");

    trace.clear();
    WebAssetRequest& sent = WebAssetLoader::Get(Address("/picture"));
    const engine::RoutineHandle running = sent.Run();
    // A start callback added after Run is called at once, as the trace is read before another
    // frame runs.
    sent.OnStart(anyone, [this] { trace += "started "; });
    EXPECT_EQ(trace, "started ");
    // Lets the request end within the test, since its callback writes to the fixture's trace.
    Finish(running);
}

TEST_F(WebAssetLoaderTest, EachKindOfAnswerHasItsOwnBound) {
    // Noise does not compress: its PNG is larger than a document or a contest picture may be, not than a picture.
    constexpr int SIDE = 1100;
    engine::Picture noise(SIDE, SIDE);
    std::uint32_t state = 1;
    for (engine::Pixel& pixel : noise.Pixels()) {
        // A simple generator with a fixed beginning, so the picture is the same in each run. The
        // unsigned product wraps round by rule, and the bytes come from the upper bits because the
        // lowest ones repeat after short cycles.
        state = state * 1664525U + 1013904223U;
        pixel = {static_cast<std::uint8_t>(state >> 24U), static_cast<std::uint8_t>(state >> 16U),
                 static_cast<std::uint8_t>(state >> 8U), 255};
    }
    const std::string png = noise.EncodePng();
    // The cases below mean something only if the picture really exceeds the bound of a document.
    ASSERT_GT(png.size(), engine::Http::MostBytes(engine::HttpAnswer::Document));
    Override().Answer("/noise.png", png);
    const auto picture = [this]() -> WebAssetRequest& {
        return WebAssetLoader::Get(Address("/noise.png")).AssetType(WebAssetContentType::Texture);
    };
    // The same bytes are asked for four times, and only the bound changes: too large for a
    // document or a contest picture, small enough for a bundle or an ordinary picture. Functions
    // build the requests, so each is made when its turn comes.
    const std::pair<std::function<WebAssetRequest&()>, const char*> cases[] = {
        {[this]() -> WebAssetRequest& { return WebAssetLoader::Get(Address("/noise.png")); }, "error done "},
        {[this]() -> WebAssetRequest& {
             return WebAssetLoader::Get(Address("/noise.png")).Holds(engine::HttpAnswer::Bundle);
         },
         "bytes done "},
        {picture, "bytes picture done "},
        {[&picture]() -> WebAssetRequest& { return picture().Holds(engine::HttpAnswer::ContestPicture); },
         "error done "},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [request, wanted] = cases[index];
        trace.clear();
        Finish(request()
                   .OnBytesReceived(anyone, [this](const std::string& /*bytes*/) { trace += "bytes "; })
                   .OnTextureReceived(anyone, [this](const engine::Texture& /*picture*/) { trace += "picture "; })
                   .OnError(anyone, [this](const FinishedRequest& /*failed*/) { trace += "error "; })
                   .OnCompleted(anyone, [this] { trace += "done "; })
                   .Run());
        EXPECT_EQ(trace, wanted) << index;
    }
}

TEST_F(WebAssetLoaderTest, EachStrategyChoosesBetweenTheServerAndTheCopy) {
    using enum CachingStrategy;
    // The copies are written while the test runs, so their time lies between these two dates.
    constexpr const char* LATER = "Fri, 01 Jan 2100 00:00:00 GMT";
    constexpr const char* EARLIER = "Sat, 01 Jan 2000 00:00:00 GMT";
    constexpr const char* DOWN = nullptr;
    // Newer first shows why requests are counted. With a copy and a later date it needs two, one
    // for the date and one for the document; with an earlier date the first is enough; without a
    // copy it fetches at once. A date that cannot be read, such as "never", counts as not newer.
    // Remote first ignores the date, and None neither reads nor writes the copy.
    const struct {
        CachingStrategy strategy;
        std::string copy;
        const char* modified;  // What the server says of its document, unless it is down.
        std::string told;
        std::string copyAfter;
        int requests;
    } cases[] = {
        {None, "old", LATER, "text:new", "old", 1},
        {None, "old", DOWN, "error", "old", 1},
        {LocalFirst, "old", LATER, "text:old", "old", 0},
        {LocalFirst, "", LATER, "text:new", "new", 1},
        {LocalFirst, "", DOWN, "error", "", 1},
        {RemoteFirst, "old", EARLIER, "text:new", "new", 1},
        {RemoteFirst, "old", DOWN, "text:old", "old", 1},
        {RemoteFirst, "", DOWN, "error", "", 1},
        {NewerFirst, "old", LATER, "text:new", "new", 2},
        {NewerFirst, "old", EARLIER, "text:old", "old", 1},
        {NewerFirst, "old", "never", "text:old", "old", 1},
        {NewerFirst, "old", DOWN, "text:old", "old", 1},
        {NewerFirst, "", EARLIER, "text:new", "new", 1},
    };
    for (int number = 0; const auto& row : cases) {
        // A path for each row keeps the copies and request counts of the rows apart.
        const std::string path = fmt::format("/docs/case{}", number++);
        SCOPED_TRACE(path);
        // An empty copy in the table means that there is no file, and a missing file is likewise
        // read back as empty text below.
        if (!row.copy.empty()) {
            engine::Files::Replace(CacheOf(path), row.copy);
        }
        Override().Answer(path, row.modified
                                    ? server::Response{.body = "new", .headers = {{"Last-Modified", row.modified}}}
                                    : server::Response{.status = 500});
        trace.clear();
        Finish(Traced(WebAssetLoader::Get(Address(path)))
                   .Caching(row.strategy, URLManager::GetCacheLocationFromUrl)
                   .Run());
        EXPECT_EQ(trace, row.told + " done ");
        EXPECT_EQ(engine::Files::Read(CacheOf(path)).value_or(""), row.copyAfter);
        EXPECT_EQ(Server().RequestCount(path), row.requests);
    }
}

// A first start has no copies yet, which the developer's log tells only in passing. Without a copy to fall back on,
// a failure is the server's, by its address.
TEST_F(WebAssetLoaderTest, AMissingCopyIsNoWarningAndAFailureWithoutOneTellsTheServersAnswer) {
    DebugLog::SetEnable(true);
    std::vector<std::string> warnings;
    // Gathers warnings for as long as it is in scope, and keeps the expected messages off the
    // console.
    const engine::LogSink sink(
        [&warnings](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
        },
        engine::LogSink::Console::Silence);
    AllowError("HTTP error 500");
    Override().Answer("/fresh", "new");
    Override().Answer("/down", server::Response{.status = 500});
    Override().Answer("/picture", server::Response{.status = 500});
    // The server fails for this picture as well, so the request falls back on a copy that exists
    // but cannot be used.
    engine::Files::Replace(CacheOf("/picture"), "not a picture");

    Finish(Traced(WebAssetLoader::Get(Address("/fresh")))
               .Caching(CachingStrategy::LocalFirst, URLManager::GetCacheLocationFromUrl)
               .Run());
    std::string told;
    Finish(Traced(WebAssetLoader::Get(Address("/down")))
               .Caching(CachingStrategy::RemoteFirst, URLManager::GetCacheLocationFromUrl)
               .OnError(anyone, [&told](const FinishedRequest& failed) { told = failed.url + " " + failed.error; })
               .Run());
    EXPECT_EQ(trace, "text:new done error done ");
    // With no copy there, the error keeps the server's address and status and does not speak of a
    // missing file.
    EXPECT_EQ(told, Address("/down") + " HTTP error 500");
    EXPECT_THAT(warnings, testing::IsEmpty());

    AllowError(Address("/picture"));
    Finish(WebAssetLoader::Get(Address("/picture"))
               .AssetType(WebAssetContentType::Texture)
               .Caching(CachingStrategy::RemoteFirst, URLManager::GetCacheLocationFromUrl)
               .Run());
    // A copy that is there but unusable does deserve a warning, and it names the file.
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(CacheOf("/picture"))));
    DebugLog::SetEnable(false);
}

TEST_F(WebAssetLoaderTest, ASilentServerGivesWayToTheCopyAfterTheTimeOut) {
    Override().Stall("/doc");
    engine::Files::Replace(CacheOf("/doc"), "old");
    std::string answeredBy;
    // Run is called without Finish because the test steps through the time itself: nothing at 4.5
    // seconds, and the copy by 5.5, past the limit of 5.
    Traced(WebAssetLoader::Get(Address("/doc")))
        .Timeout(5)
        .Caching(CachingStrategy::RemoteFirst, URLManager::GetCacheLocationFromUrl)
        .OnSuccess(anyone, [&answeredBy](const FinishedRequest& finished) { answeredBy = finished.url; })
        .Run();
    RunSeconds(4.5);
    EXPECT_EQ(trace, "");
    RunSeconds(1);
    EXPECT_EQ(trace, "text:old done ");
    // The finished request carries the address of whatever answered, here the file and not the
    // server.
    EXPECT_EQ(answeredBy, "file://" + CacheOf("/doc"));
}

TEST_F(WebAssetLoaderTest, AnAddressCannotChooseOneOfTheGamesOwnFilesAsItsCache) {
    // The location is the data folder plus the path of the address. Host, port, query and fragment
    // fall away, the doubled slash becomes one, and %20 stays as written.
    const std::string data = engine::Files::PersistentData();
    EXPECT_EQ(URLManager::GetCacheLocationFromUrl("https://a.example:8/game//docs/a%20b.json?v=2#x"),
              data + "/game/docs/a%20b.json");
    // An empty location means that the answer is not cached. It is given for names that the game
    // uses itself, also in other case, with .bak added or reached through "..", and for a file
    // whose name begins with a dot.
    for (const char* path : {"/", "/save.json", "//Save.json.bak", "/x/../save.json", "/diary_save.json",
                             "/previews/0.png", "/bundle-cache/a/1", "/a/.b"}) {
        EXPECT_EQ(CacheOf(path), "") << path;
    }
    for (const char* path : {"/../preferences.json", "/%2e%2e/preferences.json", "/..%2fpreferences.json"}) {
        // Either outcome will do here, no cache or a place inside the data folder. The path is
        // normalised first so that ".." cannot hide where it leads, and the slash after the folder
        // rules out a neighbour whose name merely begins alike.
        const std::string cache = std::filesystem::path(CacheOf(path)).lexically_normal();
        EXPECT_TRUE(cache.empty() || cache.starts_with(data + "/")) << path;
    }

    engine::Files::Replace(data + "/save.json", "dolls");
    Override().Answer("/save.json", "junk");
    // Each strategy threatens the save in its own way: remote first could write the answer over
    // it, and local first could hand it out as the answer. Both must deliver the server's junk and
    // leave the file alone.
    for (const auto strategy : {CachingStrategy::RemoteFirst, CachingStrategy::LocalFirst}) {
        Finish(Traced(WebAssetLoader::Get(Address("/save.json")))
                   .Caching(strategy, URLManager::GetCacheLocationFromUrl)
                   .Run());
    }
    EXPECT_EQ(trace, "text:junk done text:junk done ");
    EXPECT_EQ(engine::Files::Read(data + "/save.json"), "dolls");
}

TEST_F(WebAssetLoaderTest, ABundleIsKeptByItsVersionAndADamagedOneFails) {
    const auto load = [this](std::uint32_t version, const std::string& served) {
        Override().Answer("/pack", served);
        Finish(Traced(WebAssetLoader::Get(Address("/pack")))
                   .AssetType(WebAssetContentType::AssetBundle)
                   .Version(version)
                   .OnAssetBundleReceived(anyone, [this](const auto& bundle) { trace += bundle->Read("a.txt") + " "; })
                   .Run());
    };
    // The garbage fails and must not be kept for version 1, so the second load fetches "one". The
    // third asks for version 1 again and still gets "one" from the kept bundle, although the
    // server now has "two". Raising the version to 2 brings the new content.
    load(1, "garbage");
    load(1, ZipOf({{"a.txt", "one"}}));
    load(1, ZipOf({{"a.txt", "two"}}));
    load(2, ZipOf({{"a.txt", "two"}}));
    EXPECT_EQ(trace, "error done one done one done two done ");
}

}  // namespace
}  // namespace core
