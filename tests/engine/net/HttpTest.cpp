/*
 * Runs the Http client against real servers on the loopback address and checks bodies, failures,
 * ownership, time limits and content codings, then how Url normalises and resolves addresses. The
 * fixture keeps a server on its own thread, while the test's thread steps the client: Exchange
 * sends a request and runs frames until the callback has stored the answer. The test steers some
 * routes while they run, through atomics for waiting and pacing and through a mutex for the
 * encoded body. Lock step ties waiting to frames, so long time limits can be checked on the
 * engine's own clock.
 */
#include "engine/net/Http.h"

#include <httplib.h>
#include <zlib.h>

#include <atomic>
#include <thread>

#include "engine/async/Time.h"
#include "engine/net/Url.h"
#include "support/Present.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// The window bits also choose zlib's wrapper: 15 is the largest window with a zlib header, 16 more
// asks for a gzip header instead, and a negative number gives bare deflate data without header or
// checksum.
constexpr int GZIP = 15 + 16;
constexpr int ZLIB = 15;
constexpr int RAW_DEFLATE = -15;

std::string Compressed(std::string_view plain, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    // deflateBound leaves room for the worst case, so a single call with Z_FINISH can complete.
    // The text is cut to the bytes really written afterwards.
    std::string packed(deflateBound(&stream, plain.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

class HttpTest : public SceneTest {
protected:
    // Given to SetLockStep by tests that expect their answers within a single frame, even the one
    // from /slow, which takes 50 ms.
    static constexpr float PATIENT = 60;

    void SetUp() override {
        AddRoutes();
        // The system picks a free port, and it is bound before the thread starts, so base is
        // complete before any test uses it.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        // Without this wait, a very short test could stop the server before it runs, and the join
        // in TearDown might then never return.
        while (!server.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }

    void TearDown() override {
        Http::Reset();
        // Must be set before the join: /stall and /paced loop until they see it, and the server's
        // thread cannot finish while a handler is still running.
        ending = true;
        server.stop();
        thread.join();
        SceneTest::TearDown();
    }

    static void Frame() {
        Scene::BeginFrame();
        Http::Poll();
        Scene::Simulate();
        Scene::EndFrame();
    }

    // Even a request that is bound to fail must not call back from inside Send, hence the check
    // before the first frame. The loop has no limit of its own, so it relies on the client to
    // answer or fail every request. The callback writes to a local variable, so this must not
    // return before it has run.
    static HttpResponse Exchange(HttpRequest request) {
        std::optional<HttpResponse> answer;
        Http::Send(Owner::Forever(), std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer);
        while (!answer) {
            Frame();
        }
        return *answer;
    }

    // The path is taken by value because the coroutine is suspended while it waits, and a
    // reference could dangle by then.
    Routine TraceBody(std::string path) { trace += (co_await Http::Fetch({.url = base + path})).body + " "; }

    std::string base;

private:
    void AddRoutes() {
        using httplib::Request;
        using httplib::Response;
        // The method goes into a header because the answer to a HEAD request carries no body.
        // Without a type and a body the echo is just "|".
        const auto echo = [](const Request& request, Response& response) {
            response.set_header("X-Method", request.method);
            response.body = request.get_header_value("Content-Type") + "|" + request.body;
        };
        server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        server.Post("/form", [](const Request&, Response& response, const httplib::ContentReader& read) {
            read(
                [&](const httplib::MultipartFormData& part) {
                    // The comma appends the text first and then yields true, which tells the
                    // reader to go on.
                    return response.body += part.name + part.filename + "=", true;
                },
                [&](const char* data, std::size_t size) { return response.body.append(data, size), true; });
        });
        server.Get("/slow", [](const Request&, Response& response) {
            std::this_thread::sleep_for(50ms);
            response.body = "slow";
        });
        // Never answers by itself, so only the client's time limits, or the end of the test, can
        // finish such a request.
        server.Get("/stall", [this](const Request&, Response&) {
            while (!ending) {
                std::this_thread::sleep_for(1ms);
            }
        });
        // Sends a byte every few milliseconds, so that it is never silent for long.
        server.Get("/trickle", [this](const Request&, Response& response) {
            response.set_chunked_content_provider("text/plain", [this](std::size_t sent, httplib::DataSink& sink) {
                std::this_thread::sleep_for(5ms);
                if (ending || sent >= TRICKLED_BYTES) {
                    sink.done();
                } else {
                    sink.write("x", 1);
                }
                return true;
            });
        });
        // Says nothing until the test lets bytes go, then sends what it has let go.
        server.Get("/paced", [this](const Request&, Response& response) {
            // The headers leave only when this handler returns, so the client hears nothing at all
            // before the first byte is released.
            while (!ending && released == 0) {
                std::this_thread::sleep_for(1ms);
            }
            response.set_chunked_content_provider("text/plain", [this](std::size_t sent, httplib::DataSink& sink) {
                // sent counts the bytes already delivered, so this waits until more has been
                // released than sent, or until everything is out.
                while (!ending && sent >= released && sent < PACED_BYTES) {
                    std::this_thread::sleep_for(1ms);
                }
                if (ending || sent >= PACED_BYTES) {
                    sink.done();
                    return true;
                }
                // released may run past the end, so it is capped first. With 5000 released and
                // 3000 sent, this writes 2000 bytes; the wait above ensures that the difference is
                // not negative.
                const std::string bytes(std::min<std::size_t>(released, PACED_BYTES) - sent, 'x');
                return sink.write(bytes.data(), bytes.size());
            });
        });
        // Answers the body that the test put there, in the content codings that it named.
        server.Get("/encoded", [this](const Request&, Response& response) {
            // This runs on a thread of the server, while Encode writes the pair from the test's
            // thread.
            const std::lock_guard lock(encodedMutex);
            response.set_header("Content-Encoding", encoded.first);
            response.body = encoded.second;
        });
        server.Get("/huge", [](const Request&, Response& response) {
            // One byte more than a document may have.
            response.body.resize(Http::MostBytes(HttpAnswer::Document) + 1);
        });
        server.Get("/redirect", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
    }

    // With a pause of 5 ms before each byte, at most 200 bytes leave per second, so the whole body
    // takes at least 20 seconds.
    static constexpr std::size_t TRICKLED_BYTES = 4000;

    httplib::Server server;
    // Must be joined before it is destroyed, as a thread that is still joinable would end the
    // program.
    std::thread thread;
    std::atomic<bool> ending = false;

protected:
    static constexpr std::size_t PACED_BYTES = 40 << 10;
    std::atomic<std::size_t> released = 0;

    // Call it before sending the request, as /encoded answers whatever is stored when it is asked.
    void Encode(std::string codings, std::string body) {
        const std::lock_guard lock(encodedMutex);
        encoded = {std::move(codings), std::move(body)};
    }

private:
    std::mutex encodedMutex;
    std::pair<std::string, std::string> encoded;
};

TEST_F(HttpTest, SendsEachMethodWithItsBody) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // It must arrive whole both as a body and as part of a form.
    const std::string bytes("a\0b", 3);
    const HttpResponse put = Exchange({base + "/echo", HttpMethod::Put, {{"Content-Type", "application/json"}}, "{}"});
    EXPECT_EQ(put.Header("x-method"), "PUT");
    EXPECT_EQ(put.body, "application/json|{}");
    // Without a Content-Type of its own, a body is sent as application/octet-stream.
    EXPECT_EQ(Exchange({base + "/echo", HttpMethod::Post, {}, bytes}).body, "application/octet-stream|" + bytes);
    EXPECT_EQ(Http::SendBlocking({base + "/echo", HttpMethod::Head}).Header("X-Method"), "HEAD");
    EXPECT_EQ(Exchange({base + "/redirect?to=/slow"}).body, "slow");

    // The sections must arrive in the order given, not sorted by name, and the empty one must not
    // be left out.
    const std::vector<FormSection> form = {{"z", "1"}, {"image", bytes, ".png", "image/png"}, {"a", ""}};
    EXPECT_EQ(Exchange({.url = base + "/form", .method = HttpMethod::Post, .form = form}).body,
              "z=1image.png=" + bytes + "a=");
}

TEST_F(HttpTest, TellsFailuresApart) {
    // A 404 is a complete answer from a server, so it counts as an HTTP error and not as a network
    // error.
    const HttpResponse missing = Exchange({base + "/missing"});
    EXPECT_TRUE(missing.IsHttpError() && !missing.IsNetworkError() && !missing.Succeeded());

    // None of these leads to a usable answer, whether the address is bad, leaves HTTP by way of a
    // redirect, or brings too large a body. The body must then be empty, so that no part of it is
    // taken for the whole.
    for (const std::string& url :
         std::vector<std::string>{"", "no address", "file:///etc/passwd", "http://127.0.0.1:1/",
                                  base + "/redirect?to=file:///etc/passwd", base + "/huge"}) {
        const HttpResponse response = Exchange({url});
        EXPECT_TRUE(response.IsNetworkError()) << url;
        EXPECT_TRUE(response.body.empty()) << url;
    }
    // The line break in the value would add a second header B to the request, so the whole request
    // must fail.
    EXPECT_TRUE(Exchange({.url = base + "/echo", .headers = {{"A", "1\r\nB: 2"}}}).IsNetworkError());
    EXPECT_THAT(Exchange({.url = base + "/stall", .timeoutSeconds = 0.05F}).error, HasSubstr("timeout"));
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const unsigned char host[] = "127.0.0.1";
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    // The issuer is the subject itself and the certificate is signed with its own key, which makes
    // it self-signed. It is valid from an hour ago to an hour ahead, so its dates cannot be the
    // reason for the refusal.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    const std::string url = "https://127.0.0.1:" + std::to_string(impostor.bind_to_any_port("127.0.0.1"));
    // Declared after the server, so it is joined before the server is destroyed. That join returns
    // only because stop is called at the end of the test.
    const std::jthread listening([&impostor] { impostor.listen_after_bind(); });
    // The check must hold for a direct request, for one that gets there by a redirect from plain
    // HTTP, and for a blocking one.
    for (const HttpResponse& response :
         {Exchange({url}), Exchange({base + "/redirect?to=" + url}), Http::SendBlocking({url})}) {
        EXPECT_TRUE(response.IsNetworkError());
        EXPECT_THAT(response.error, HasSubstr("self-signed certificate"));
    }
    impostor.stop();
}

TEST_F(HttpTest, DropsAnExchangeWithItsOwnerOrRoutine) {
    Http::SetLockStep(true, PATIENT);
    auto second = std::make_unique<Object>();
    // The first answer destroys the owner of the second request. Both may be ready in the same
    // frame, so the client must look at the owner again just before it calls back.
    Http::Send(Owner::Forever(), {base + "/echo"}, [&](const HttpResponse&) { second.reset(); });
    Http::Send(second.get(), {base + "/echo"}, [&](const HttpResponse&) { trace += "dead"; });
    // Stopping the routine while it waits must also drop its request, or PendingCount would not be
    // 0 at the end.
    StartRoutine(Owner::Forever(), TraceBody("/slow")).Stop();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(HttpTest, LockStepAnswersInOrderInOneFrame) {
    Http::SetLockStep(true, PATIENT);
    // This answer comes at least 50 ms after the request, the next one almost at once, yet the
    // trace must keep the order of sending.
    StartRoutine(Owner::Forever(), TraceBody("/slow"));
    StartRoutine(Owner::Forever(), TraceBody("/echo"));
    Frame();
    EXPECT_EQ(trace, "slow | ");
}

TEST_F(HttpTest, LockStepCountsTimeOutsAndStallsInFrames) {
    Http::SetLockStep(true, 0.01F);
    EXPECT_THAT(Exchange({.url = base + "/stall", .timeoutSeconds = 5}).error, HasSubstr("timeout"));
    // The clock is not reset between the exchanges, so each expected time is added to the one
    // before: 5 seconds, then one stall, then another.
    EXPECT_NEAR(Time::SinceStart(), 5, 0.05);
    EXPECT_THAT(Exchange({base + "/stall"}).error, HasSubstr("stalled"));
    EXPECT_NEAR(Time::SinceStart(), 5 + Http::STALL_SECONDS, 0.05);
    // Never silent for a second, yet far below the floor: a trickle stalls too, and holds up no frame meanwhile.
    EXPECT_THAT(Exchange({base + "/trickle"}).error, HasSubstr("stalled"));
    EXPECT_NEAR(Time::SinceStart(), 5 + 2 * Http::STALL_SECONDS, 0.05);
}

TEST_F(HttpTest, TheFloorCountsOnlyOnceTheAnswerMoves) {
    Http::SetLockStep(true, 0.01F);
    std::optional<HttpResponse> answer;
    Http::Send(Owner::Forever(), {base + "/paced"}, [&](const HttpResponse& response) { answer = response; });
    // Silent for most of a stall, then twice the floor: slower than the floor on average since the request was sent,
    // yet a download that is moving well.
    constexpr float SILENT = Http::STALL_SECONDS - 5;
    constexpr std::size_t BYTES_PER_SECOND = 2 * Http::FLOOR_BYTES_PER_SECOND;
    while (!answer) {
        const float since = Time::SinceStart() - SILENT;
        // A negative float must not be converted to an unsigned number, hence the 0 during the
        // silence. The 1 added makes the count positive as soon as the silence ends, which is what
        // /paced waits for.
        released = since > 0 ? static_cast<std::size_t>(since * BYTES_PER_SECOND) + 1 : 0;
        Frame();
    }
    EXPECT_TRUE(answer->Succeeded()) << answer->error;
    EXPECT_EQ(answer->body.size(), PACED_BYTES);
}

TEST_F(HttpTest, UndoesContentCodingsWithinTheBoundOfEachKind) {
    const std::string text = "hello, dolls";
    // One byte over the bound for documents. Zeros pack to very little, so only a check of the
    // unpacked size can refuse this, while the bound for pictures lets it pass.
    const std::string tooLong(Http::MostBytes(HttpAnswer::Document) + 1, '\0');
    struct Case {
        std::string codings;
        std::string body;
        HttpAnswer answer = HttpAnswer::Document;
        std::string wanted;  // Or the error's start.
        bool fails = false;
    };
    // Codings are named in the order they were applied and undone from the last. Two gzip members
    // in a row give one joined text, and deflate is accepted with or without a zlib header. The
    // cut case keeps 15 bytes, of which gzip's header takes 10. Four codings are refused for their
    // number alone: the body is plain text, so unpacking it would have reported damage instead.
    const Case cases[] = {
        {"gzip", Compressed(text, GZIP), HttpAnswer::Document, text},
        {"x-gzip", Compressed(text, GZIP) + Compressed("!", GZIP), HttpAnswer::Document, text + "!"},
        {"Deflate", Compressed(text, ZLIB), HttpAnswer::Document, text},
        {"deflate", Compressed(text, RAW_DEFLATE), HttpAnswer::Document, text},
        {"identity, gzip,gzip", Compressed(Compressed(text, GZIP), GZIP), HttpAnswer::Document, text},
        {"", text, HttpAnswer::Document, text},
        {"gzip", Compressed(tooLong, GZIP), HttpAnswer::Picture, tooLong},
        {"gzip", Compressed(tooLong, GZIP), HttpAnswer::Document, "The answer is too large", true},
        {"gzip, gzip", Compressed(Compressed(tooLong, GZIP), GZIP), HttpAnswer::Document, "The answer is too large",
         true},
        {"gzip", Compressed(text, GZIP).substr(0, 15), HttpAnswer::Document, "The answer's compression is cut", true},
        {"gzip", text, HttpAnswer::Document, "The answer's compression is damaged", true},
        {"br", text, HttpAnswer::Document, "The answer's encoding \"br\" is unknown", true},
        {"gzip, gzip, gzip, gzip", text, HttpAnswer::Document, "The answer is encoded too many times", true},
    };
    for (const Case& test : cases) {
        Encode(test.codings, test.body);
        for (const HttpResponse& response : {Exchange({.url = base + "/encoded", .answer = test.answer}),
                                             Http::SendBlocking({.url = base + "/encoded", .answer = test.answer})}) {
            if (test.fails) {
                EXPECT_TRUE(response.IsNetworkError()) << test.codings << " " << test.wanted;
                EXPECT_THAT(response.error, testing::StartsWith(test.wanted));
                EXPECT_TRUE(response.body.empty());
            } else {
                EXPECT_TRUE(response.Succeeded()) << test.codings << " " << response.error;
                // Compared inside EXPECT_TRUE so that a failure prints only the size and not a
                // huge body.
                EXPECT_TRUE(response.body == test.wanted) << test.codings << " " << test.wanted.size();
            }
        }
    }
}

TEST(Url, IsNormalisedSoThatItsPathStaysInside) {
    // Scheme and host become lower case, the default port 80 goes, and surplus ".." steps stop at
    // the root. An escaped slash does not split a segment, so a%2Fb is one segment and a single
    // ".." removes it whole.
    const std::pair<const char*, const char*> cases[] = {
        {"HTTP://Example.test:80", "http://example.test/"},
        {"https://example.test/a/../../b c/я.png?q=1 2", "https://example.test/b%20c/%D1%8F.png?q=1%202"},
        {"http://example.test/a%2Fb/..", "http://example.test/"},
        {"market://details?id=dolls", "market://details/?id=dolls"},
    };
    for (const auto& [text, normal] : cases) {
        // A refused address falls back to an empty Url, so it shows as a mismatch and not as a
        // read of an empty optional.
        EXPECT_EQ(Url::Parse(text).value_or(Url()).ToString(), normal);
    }
    for (const char* text : {"", "/a/b", "example.test/a", "http://", "http://a b/", "http://a/\nb"}) {
        EXPECT_FALSE(Url::Parse(text)) << text;
    }
    // The last segment c gives way to the new name and ".." removes b, which leaves /d.json. The
    // query is not part of the path.
    const Url resolved = Present(Present(Url::Parse("http://a/b/c"), "The base").Resolve("../d.json?x"), "The result");
    EXPECT_EQ(resolved.Path(), "/d.json");
    // The host only begins like a loopback address; it is a name that may lead anywhere, so
    // comparing the start of the text would be wrong.
    EXPECT_FALSE(Present(Url::Parse("http://127.0.0.1.example.test/"), "The address").IsLoopback());
    // A plus sign and a space must stay distinct on the way there and back.
    EXPECT_EQ(Url::Unescape(Url::Escape("a&b/я +")), "a&b/я +");
}

}  // namespace
}  // namespace engine
