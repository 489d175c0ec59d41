/*
 * Tests the plainer ways to download, by single call, by queue and by probe, together with the MD5
 * helper. The shared callbacks write start, the body or error to the trace, so its text shows both
 * the order and the number of calls.
 */
#include "core/web/EncodingService.h"
#include "core/web/QuickHttpRequest.h"
#include "core/web/WWWLoader.h"
#include "core/web/WebRequestLoader.h"
#include "core/web/WebTest.h"

namespace core {
namespace {

class PlainDownloadsTest : public WebTest {
protected:
    PlainDownloadsTest() { Override().Answer("/doc", "words"); }

    const std::function<void()> onStart = [this] { trace += "start "; };
    const DownloadCallback onSuccess = [this](const FinishedRequest& finished) { trace += finished.body + " "; };
    const DownloadCallback onError = [this](const FinishedRequest& /*failed*/) { trace += "error "; };
};

// A single start in the trace shows that the second call is dropped whole, without running any of
// its callbacks.
TEST_F(PlainDownloadsTest, ASecondDownloadOfAnAddressUnderWayIsDropped) {
    WWWLoader::Download(Address("/doc"), onStart, onSuccess, onError);
    WWWLoader::Download(Address("/doc"), onStart, onSuccess, onError);
    ASSERT_TRUE(RunUntil([] { return WWWLoader::TaskList().empty(); }));
    EXPECT_EQ(trace, "start words ");
}

// One turn at a time means that the first download has written its copy before the third begins,
// so the server sees one request for /doc. The failure in between does not stop the queue.
TEST_F(PlainDownloadsTest, AQueueTakesTurnsAndReadsTheCopyThatItWrote) {
    auto queue = WebRequestLoader::CreateQueue(1);
    queue.Add(Address("/doc"), onStart, onSuccess, onError, home / "copy");
    queue.Add(Address("/missing"), onStart, onSuccess, onError);
    queue.Add(Address("/doc"), onStart, onSuccess, onError, home / "copy");
    ASSERT_TRUE(RunUntil([&queue] { return !queue.Busy(); }));
    EXPECT_EQ(trace, "start words start error start words ");
    EXPECT_EQ(Server().RequestCount("/doc"), 1);
}

TEST_F(PlainDownloadsTest, TheProbeThrowsForAnAddressThatDoesNotAnswer) {
    EXPECT_TRUE(QuickHttpRequest(Address("/doc"), 20'000).Successfull());
    // The request is made in the constructor, so creating the object is what throws.
    EXPECT_THROW(QuickHttpRequest(Address("/missing"), 20'000), std::runtime_error);
}

TEST(EncodingService, GivesTheDigestInLowerCaseWithLeadingZeros) {
    // This digest begins with 0, which would be lost if its bytes were written without padding.
    EXPECT_EQ(EncodingService::GetMD5Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace core
