/*
 * Loads pictures from the test server through the texture loader and watches what it shares, keeps
 * and releases. Results arrive by callback, in a list of textures or as words in the trace, so a
 * test runs the scene until they are there.
 */
#include "core/web/MonoTextureLoader.h"

#include "core/web/WebTest.h"

namespace core {
namespace {

class MonoTextureLoaderTest : public WebTest {
protected:
    MonoTextureLoaderTest() { Override().Answer("/a.png", engine::Picture(4, 2).EncodePng()); }

    void Load(const std::string& address) {
        MonoTextureLoader::Load(
            anyone, address, [this](const engine::Texture& picture) { received.push_back(picture); },
            CachingStrategy::LocalFirst, [this] { trace += "error "; });
    }

    const std::string url = Address("/a.png");
    std::vector<engine::Texture> received;
};

TEST_F(MonoTextureLoaderTest, APictureIsDownloadedOnceAndKeptWhileItIsHeld) {
    Load(url);
    Load(url);
    ASSERT_TRUE(RunUntil([this] { return received.size() == 2; }));
    Load(url);
    // The second load joined the first while it was under way, and the third is answered within
    // the call, since no frames run in between.
    EXPECT_THAT(received, testing::AllOf(testing::SizeIs(3), testing::Each(received[0])));
    EXPECT_EQ(Server().RequestCount("/a.png"), 1);

    MonoTextureLoader::HoldTexture(url);
    MonoTextureLoader::HoldTexture(url);
    MonoTextureLoader::UnholdTexture(url);
    // Holds are counted: after two holds and one release the picture is still held and may not be
    // unloaded.
    EXPECT_FALSE(MonoTextureLoader::UnloadTexture(url));
    EXPECT_EQ(received[0].Width(), 4);
    MonoTextureLoader::UnholdTexture(url);
    EXPECT_TRUE(MonoTextureLoader::UnloadTexture(url));
    // Unloading empties the handles that were given out earlier too.
    EXPECT_FALSE(received[0]);
}

TEST_F(MonoTextureLoaderTest, DamageIsNeverKept) {
    Load("");
    Override().Answer("/b.png", "no picture");
    Load(Address("/b.png"));
    ASSERT_TRUE(RunUntil([this] { return trace == "error error "; }));
    EXPECT_FALSE(MonoTextureLoader::isTextureLoadedorLoading(Address("/b.png")));
    EXPECT_FALSE(engine::Files::Exists(CacheOf("/b.png")));

    // Local first would take this torn file, so the loader has to notice the damage, fetch the
    // picture again and replace the copy.
    engine::Files::Replace(CacheOf("/a.png"), "torn");
    Load(url);
    ASSERT_TRUE(RunUntil([this] { return !received.empty(); }));
    EXPECT_NE(engine::Files::Read(CacheOf("/a.png")), "torn");
}

}  // namespace
}  // namespace core
