#include "engine/data/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/data/Preferences.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class FilesTest : public SceneTest {
protected:
    void TearDown() override {
        Preferences::Close();
        Files::Close();
    }

    TempFolder folder;
};

ino_t InodeOf(const std::string& path) {
    struct stat status{};
    stat(path.c_str(), &status);
    return status.st_ino;
}

TEST_F(FilesTest, ReplaceSkipsUnchangedContentAndKeepsTheOldOnFailure) {
    const std::string path = folder / "new/folder/save.json";
    ASSERT_TRUE(Files::Replace(path, "one"));
    const ino_t written = InodeOf(path);
    EXPECT_TRUE(Files::Replace(path, "one"));
    EXPECT_EQ(InodeOf(path), written);

    EXPECT_TRUE(Files::Replace(path, "two"));
    EXPECT_THAT(Files::List(Files::FolderOf(path)), testing::ElementsAre(path));

    Files::CreateFolder(path + ".new");
    EXPECT_FALSE(Files::Replace(path, "three"));
    EXPECT_EQ(Files::Read(path), "two");
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("save.json")));
}

TEST_F(FilesTest, CreateWritesOnlyUnderANameThatNothingHas) {
    const std::string path = folder / "new/photo.jpg";
    ASSERT_EQ(Files::Create(path, "one"), Files::Creation::Created);
    EXPECT_EQ(Files::Create(path, "two"), Files::Creation::NameTaken);
    EXPECT_EQ(Files::Read(path), "one");
    EXPECT_FALSE(Files::Occupied(path + ".new"));

    const std::string link = folder / "new/link.jpg";
    symlink((folder / "elsewhere.jpg").c_str(), link.c_str());
    EXPECT_EQ(Files::Create(link, "two"), Files::Creation::NameTaken);
    EXPECT_FALSE(Files::Occupied(folder / "elsewhere.jpg"));
    EXPECT_THAT(errors, testing::IsEmpty());

    EXPECT_EQ(Files::Create(path + "/photo.jpg", "two"), Files::Creation::Failed);
    EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
}

TEST_F(FilesTest, AHomeServesOneGameAtATime) {
    Files::Open(folder.Path() + "/");
    EXPECT_EQ(Files::PersistentData(), folder / "game");
    const int otherGame = open((folder / ".lock").c_str(), O_RDONLY);
    EXPECT_NE(flock(otherGame, LOCK_EX | LOCK_NB), 0);

    Files::Close();
    EXPECT_EQ(flock(otherGame, LOCK_EX | LOCK_NB), 0);
    EXPECT_THROW(Files::Open(folder.Path()), DataError);
    close(otherGame);

    EXPECT_THROW(Files::Open(folder / ".lock/home"), DataError);
}

TEST_F(FilesTest, PreferencesKeepTheirValuesAndKinds) {
    Preferences::Open(folder / "preferences.json");
    Preferences::SetInt("audio", 0);
    Preferences::SetFloat("volume", 0.1F);
    Preferences::SetString("имя", "12");
    Preferences::SetInt("gone", 1);
    // What a game keeps for each of thousands of things, well beyond a few megabytes.
    const std::string many(std::size_t{20} << 20U, '#');
    Preferences::SetString("many", many);
    Preferences::Save();
    Preferences::DeleteKey("gone");
    Preferences::Close();

    Preferences::Open(folder / "preferences.json");
    EXPECT_EQ(Preferences::GetInt("audio", 1), 0);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1F);
    EXPECT_EQ(Preferences::GetString("имя"), "12");
    EXPECT_EQ(Preferences::GetInt("имя", -1), -1);
    EXPECT_EQ(Preferences::GetString("many"), many);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(FilesTest, DamagedPreferencesAreNeverOverwritten) {
    const std::string path = folder / "preferences.json";
    const std::string tooLarge = "{\"audio\":0}" + std::string(Preferences::MAX_FILE_BYTES, ' ');
    for (const std::string& damage : {std::string("{\"audio\":"), std::string("[]"), tooLarge}) {
        Files::Replace(path, damage);
        Preferences::Open(path);
        EXPECT_EQ(Preferences::GetInt("audio", 1), 1);
        Preferences::SetInt("audio", 1);
        Preferences::Close();
    }
    EXPECT_EQ(Files::Read(path + ".damaged"), "{\"audio\":");
    EXPECT_EQ(Files::Read(path + ".damaged-2"), "[]");
    EXPECT_EQ(Files::Read(path + ".damaged-3"), tooLarge);
}

TEST_F(FilesTest, AReadNeverWaitsOnAPipeOrADeviceAndStopsAtItsLimit) {
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string device = folder / "device";
    ASSERT_EQ(symlink("/dev/zero", device.c_str()), 0);
    const std::string file = folder / "file";
    Files::Replace(file, "12345");
    for (const std::string& path : {pipe, device}) {
        EXPECT_FALSE(Files::Read(path)) << path;
        EXPECT_FALSE(Files::Exists(path)) << path;
        EXPECT_TRUE(Files::Occupied(path)) << path;
    }
    EXPECT_EQ(Files::Read(file, 5), "12345");
    EXPECT_FALSE(Files::Read(file, 4));
    EXPECT_FALSE(Files::Occupied(folder.Path()));
    EXPECT_FALSE(Files::Occupied(folder / "nothing"));
}

}  // namespace
}  // namespace engine
