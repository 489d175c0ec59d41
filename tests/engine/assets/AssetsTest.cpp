/*
 * Checks how assets are found, read, cached and released, whether shipped in a folder or packed in
 * a zip bundle. Bundles are built in memory by ZipOf and looked up by name and kind, and an
 * AssetScope puts one of them ahead of the shipped files for as long as it lives. Damage is made
 * by altering the bytes of a good archive. The last test stores downloaded bundles in BundleCache
 * and asks for them by address and version.
 */
#include "engine/assets/BundleCache.h"
#include "engine/assets/Resources.h"
#include "engine/data/Strings.h"
#include "support/Present.h"
#include "support/SceneTest.h"
#include "support/ZipOf.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Assets : public SceneTest {
protected:
    void SetUp() override {
        Files::Open(folder.Path());
        // "artless.txt" begins with the letters of the folder "art", so a listing that compares
        // bare prefixes would wrongly include it.
        for (const char* file : {"art/hat.png", "art/ui/close.jpg", "artless.txt"}) {
            Files::Replace(folder / "content/" + file, "shipped");
        }
        // Lies beside the content folder, within reach of "..", so a refusal to read it cannot be
        // put down to an absent file.
        Files::Replace(folder / "secret.txt", "secret");
        Resources::Open(folder / "content");
    }
    void TearDown() override {
        Resources::Close();
        Files::Close();
    }

    TempFolder folder;
};

TEST_F(Assets, ShippedOnesComeFromTheIndexAlone) {
    // The name leaves out the leading "art/" and the extension; the kind of asset decides which
    // extensions fit.
    EXPECT_EQ(Resources::Source().Find("ui/close", PICTURE_ASSET), "art/ui/close.jpg");
    EXPECT_THAT(Resources::List("art"), ElementsAre("art/hat.png", "art/ui/close.jpg"));
    EXPECT_EQ(Resources::Read("art/hat.png"), "shipped");
    EXPECT_THROW(Resources::Read("../secret.txt"), DataError);
    EXPECT_THROW(Resources::Read(folder / "secret.txt"), DataError);
}

TEST_F(Assets, ABundleFindsThemByAnyTailInAnyCase) {
    const auto bundle = Bundle::FromBytes(ZipOf({{"art/a/Hat.png", "deep"},
                                                 {"art/hat.png", "top"},
                                                 {"art/tabs/Btn_Bow.png", ""},
                                                 {"effectInfo.json", "7"}}),
                                          "hats");
    // Both hats match when case is ignored. The one nearer the top wins, although the deeper one
    // comes first in the archive.
    EXPECT_EQ(bundle->Find("HAT", PICTURE_ASSET), "art/hat.png");
    EXPECT_EQ(bundle->Find("btn_bow", PICTURE_ASSET), "art/tabs/Btn_Bow.png");
    // A tail starts at a folder boundary, so "bow" does not match the end of "Btn_Bow".
    EXPECT_FALSE(bundle->Find("bow", PICTURE_ASSET));
    EXPECT_FALSE(bundle->Find("hat", SOUND_ASSET));
    EXPECT_EQ(bundle->Read("art/tabs/Btn_Bow.png"), "");
    EXPECT_EQ(bundle->ReadJson(Present(bundle->Find("effectinfo", DOCUMENT_ASSET), "effectinfo")).AsInt(), 7);
    EXPECT_THAT(bundle->AssetNames(PICTURE_ASSET), ElementsAre("a/Hat", "hat", "tabs/Btn_Bow"));
}

TEST_F(Assets, AScopeComesBeforeTheShippedOnes) {
    const auto bundle = Bundle::FromBytes(ZipOf({{"art/hat.png", "bundled"}}), "hats");
    {
        const AssetScope scope(*bundle);
        EXPECT_EQ(AssetScope::SourceOf("hat", PICTURE_ASSET), bundle.get());
        // What the bundle lacks falls through to the shipped files.
        EXPECT_EQ(AssetScope::SourceOf("ui/close", PICTURE_ASSET), &Resources::Source());
    }
    EXPECT_EQ(AssetScope::SourceOf("hat", PICTURE_ASSET), &Resources::Source());
}

TEST_F(Assets, LoadOnceAndOutliveTheirBundle) {
    const auto bundle = Bundle::FromBytes(ZipOf({{"a.txt", "text"}}), "texts");
    const auto load = [&] {
        return bundle->Cached<std::string>("a", [&] { return std::make_shared<std::string>(bundle->Read("a.txt")); });
    };
    // The shared pointer returned by load dies with this statement, so from here on nothing but
    // the bundle's cache can keep the text alive.
    const std::weak_ptr unused = load();
    bundle->ReleaseUnused();
    EXPECT_TRUE(unused.expired());

    const auto held = load();
    bundle->ReleaseUnused();
    // Compares pointers: the same object comes back, not a second one with equal text.
    EXPECT_EQ(load(), held);
    bundle->Unload();
    // The holder shares ownership, so the text outlasts the unloading, while a new load from the
    // same bundle throws.
    EXPECT_EQ(*held, "text");
    EXPECT_THROW(load(), DataError);
}

TEST_F(Assets, DamagedAndOversizedBundlesAreRefusedByName) {
    const std::string sound = ZipOf({{"a.txt", "lovely"}});
    std::string boastful = sound;
    constexpr std::size_t TOP_BYTE_OF_SIZE = 27;
    // In a zip's central directory record the unpacked size takes four bytes from offset 24,
    // lowest first. Setting the byte at 27 to 0x7F makes six bytes of text claim about 2 GB.
    boastful[boastful.find("PK\1\2") + TOP_BYTE_OF_SIZE] = 0x7F;
    // "broken" is as long as "lovely", so every offset and size still holds and the checksum alone
    // gives the change away.
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), sound.substr(0, 60), boastful, ReplaceAll(sound, "lovely", "broken")}) {
        // Opening and reading share one lambda because some damage may come to light only when the
        // entry is unpacked.
        EXPECT_THAT([&] { Bundle::FromBytes(bytes, "hats")->Read("a.txt"); },
                    ThrowsMessage<DataError>(HasSubstr("hats")));
    }
    // The same sound bytes are refused once the size limit is 1.
    EXPECT_THROW(Bundle::FromBytes(sound, "hats", 1), DataError);
}

TEST_F(Assets, TheCacheKeepsOneSoundVersionWhateverThePort) {
    const std::string url = "http://127.0.0.1:1/tags/summer";
    const std::string second = ZipOf({{"a.txt", "second"}});
    BundleCache::Store(url, 1, ZipOf({{"a.txt", "first"}}));
    // Differs from the first address in its port alone, so it takes over the same entry and
    // version 1 is gone afterwards.
    BundleCache::Store("http://127.0.0.1:2/tags/summer", 2, second);
    // A damaged download throws before it can displace the stored version 2, as the loads below
    // confirm.
    EXPECT_THROW(BundleCache::Store(url, 3, ReplaceAll(second, "second", "broken")), DataError);

    EXPECT_FALSE(BundleCache::Load(url, 1));
    EXPECT_FALSE(BundleCache::Load(url, 3));
    EXPECT_FALSE(BundleCache::Load("http://127.0.0.1:1/tags/winter", 2));
    ASSERT_TRUE(BundleCache::Load(url, 2));
    EXPECT_EQ(BundleCache::Load(url, 2)->Read("a.txt"), "second");
}

}  // namespace
}  // namespace engine
