/*
 * Exercises the writing and reading of a game's files against a real temporary folder: replacing,
 * creating, locking the home folder, clearing old drafts and keeping preferences. Trouble is
 * staged with what the system offers, such as links, pipes, a second lock or a disk that counts as
 * full while a FullDisk lives. The tests then look at both the result and the folder, since a
 * write must neither harm what was there nor leave anything behind. Failures that Files reports
 * end up in the errors that the tests inspect.
 */
#include "engine/data/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "engine/data/Preferences.h"
#include "support/FullDisk.h"
#include "support/SceneTest.h"
#include "support/StandIns.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class FilesTest : public SceneTest {
protected:
    // Runs after every test here, including those that opened neither, so both calls have to cope
    // with nothing being open.
    void TearDown() override {
        Preferences::Close();
        Files::Close();
    }

    TempFolder folder;
};

// Tells whether a file was written anew: a replacement moved into place has another inode, while a
// skipped write leaves the number as it was.
ino_t InodeOf(const std::string& path) {
    struct stat status{};
    stat(path.c_str(), &status);
    return status.st_ino;
}

bool IsLink(const std::string& path) {
    // lstat looks at the link itself; stat would follow it and report on the target.
    struct stat status{};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

TEST_F(FilesTest, ReplaceSkipsUnchangedContentAndKeepsTheOldOnFailure) {
    const std::string path = folder / "new/folder/save.json";
    ASSERT_TRUE(Files::Replace(path, "one"));
    const ino_t written = InodeOf(path);
    EXPECT_TRUE(Files::Replace(path, "one"));
    EXPECT_EQ(InodeOf(path), written);

    EXPECT_TRUE(Files::Replace(path, "two"));
    // The file stands alone in its folder, so the draft it was written through is gone.
    EXPECT_THAT(Files::List(Files::FolderOf(path)), testing::ElementsAre(path));

    {
        // The block bounds the shortage: the disk has room again by the time the old content is
        // checked.
        const FullDisk full;
        EXPECT_FALSE(Files::Replace(path, "three"));
    }
    EXPECT_EQ(Files::Read(path), "two");
    EXPECT_THAT(Files::List(Files::FolderOf(path)), testing::ElementsAre(path));
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("save.json")));
}

// A draft left by a power cut, or a link that someone put where a draft once was, is neither followed nor in the way.
TEST_F(FilesTest, AWriteNeverGoesThroughWhatStandsBesideItsFile) {
    const std::string outside = folder / "outside.jpg";
    // Both ways of writing are reduced to a yes or no so that one loop can put them through the
    // same trap.
    const std::map<std::string, std::function<bool(const std::string&)>> writes{
        {"Replace", [](const std::string& path) { return Files::Replace(path, "ours"); }},
        {"Create", [](const std::string& path) { return Files::Create(path, "ours") == Files::Creation::Created; }},
    };
    for (const auto& [name, write] : writes) {
        // Each writer gets a name of its own, because Create refuses one that is already taken.
        const std::string path = folder / ("gallery/" + name + ".jpg");
        Files::Replace(outside, "theirs");
        Files::CreateFolder(Files::FolderOf(path));
        // A writer that opened this name as its draft would write through the link into the
        // outside file.
        ASSERT_EQ(symlink(outside.c_str(), (path + ".new").c_str()), 0);

        EXPECT_TRUE(write(path)) << name;
        EXPECT_EQ(Files::Read(path), "ours") << name;
        EXPECT_FALSE(IsLink(path)) << name;
        EXPECT_EQ(Files::Read(outside), "theirs") << name;
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(FilesTest, AFailedWriteLeavesNoDraft) {
    const std::string path = folder / "gallery/photo.jpg";
    Files::CreateFolder(folder / "gallery");
    {
        const FullDisk full;
        EXPECT_EQ(Files::Create(path, "photo"), Files::Creation::Failed);
        EXPECT_FALSE(Files::Replace(folder / "gallery/save.json", "save"));
    }
    EXPECT_THAT(Files::List(folder / "gallery"), testing::IsEmpty());
    // One error for each of the two failed writes.
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(FilesTest, CreateWritesOnlyUnderANameThatNothingHas) {
    const std::string path = folder / "new/photo.jpg";
    ASSERT_EQ(Files::Create(path, "one"), Files::Creation::Created);
    EXPECT_EQ(Files::Create(path, "two"), Files::Creation::NameTaken);
    EXPECT_EQ(Files::Read(path), "one");
    EXPECT_THAT(Files::List(Files::FolderOf(path)), testing::ElementsAre(path));

    const std::string link = folder / "new/link.jpg";
    // The link leads to nothing, yet its name is taken. A check that followed it would find the
    // name free, and a write through it would create elsewhere.jpg.
    symlink((folder / "elsewhere.jpg").c_str(), link.c_str());
    EXPECT_EQ(Files::Create(link, "two"), Files::Creation::NameTaken);
    EXPECT_FALSE(Files::Occupied(folder / "elsewhere.jpg"));
    // A taken name is an ordinary answer and is not logged, unlike the failure below.
    EXPECT_THAT(errors, testing::IsEmpty());

    // Treats a file as a folder, which no choice of name can mend, so the answer is Failed and not
    // NameTaken.
    EXPECT_EQ(Files::Create(path + "/photo.jpg", "two"), Files::Creation::Failed);
    EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
}

TEST_F(FilesTest, AHomeServesOneGameAtATime) {
    // The slash at the end must not show up doubled in the paths derived from the home.
    Files::Open(folder.Path() + "/");
    EXPECT_EQ(Files::PersistentData(), folder / "game");
    // flock belongs to the open file description, so a second open in the same process competes
    // for the lock just as another game would. LOCK_NB makes the attempt return at once instead of
    // waiting.
    const int otherGame = open((folder / ".lock").c_str(), O_RDONLY);
    EXPECT_NE(flock(otherGame, LOCK_EX | LOCK_NB), 0);

    Files::Close();
    EXPECT_EQ(flock(otherGame, LOCK_EX | LOCK_NB), 0);
    EXPECT_THROW(Files::Open(folder.Path()), DataError);
    close(otherGame);

    // The lock is a file, so no folder can be made beneath it.
    EXPECT_THROW(Files::Open(folder / ".lock/home"), DataError);
}

// Each write that a kill cut short leaves a draft of its own; a game that is killed often would fill its folder.
TEST_F(FilesTest, AStartRemovesTheDraftsThatAKilledGameLeftAndNothingElse) {
    const std::string outside = folder / "outside.json";
    Files::Replace(outside, "theirs");
    // What marks a draft is a file name, a dot, six lower-case letters or digits, and ".new".
    const std::vector<std::string> stale{"notifications.json.q1w2e3.new", "game/save.json.k3x9a0.new",
                                         "game/previews/3.png.aaaaaa.new"};
    // Near misses, in turn: no six characters, capitals, five characters, nothing before the dot,
    // and a fitting name in a folder that is not swept.
    const std::vector<std::string> kept{"game/save.json.new", "game/photo.jpg.ABCDEF.new", "game/notes.abc12.new",
                                        "game/.abcdef.new", "server/ledger.json.abcdef.new"};
    for (const std::string& name : stale) {
        Files::Replace(folder / name, "draft");
    }
    for (const std::string& name : kept) {
        Files::Replace(folder / name, "other");
    }
    // This link and the folder below carry fitting names, but neither is an ordinary file, so both
    // stay.
    const std::string link = folder / "game/link.json.zzzzzz.new";
    ASSERT_EQ(symlink(outside.c_str(), link.c_str()), 0);
    Files::CreateFolder(folder / "game/folder.json.abcdef.new");

    const int otherGame = open((folder / ".lock").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_EQ(flock(otherGame, LOCK_EX | LOCK_NB), 0);
    EXPECT_THROW(Files::Open(folder.Path()), DataError);
    // The refused start has removed nothing: while another game holds the lock, a draft may be one
    // it is still writing.
    EXPECT_TRUE(Files::Exists(folder / stale[1]));
    // Closing the descriptor releases the lock, so the next Open succeeds.
    close(otherGame);

    Files::Open(folder.Path());
    for (const std::string& name : stale) {
        // Occupied also sees links and pipes, so this asks for more than that no ordinary file is
        // left.
        EXPECT_FALSE(Files::Occupied(folder / name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_EQ(Files::Read(folder / name), "other") << name;
    }
    EXPECT_TRUE(IsLink(link));
    EXPECT_EQ(Files::Read(outside), "theirs");
    EXPECT_TRUE(Files::FolderExists(folder / "game/folder.json.abcdef.new"));
}

// A pipe there would hold the start for ever, and a link would have the game create a file wherever it leads.
TEST_F(FilesTest, ALockThatIsNoFileIsNamedAndNeitherWaitedOnNorFollowed) {
    const std::string outside = folder / "outside";
    for (const auto& [name, make] : StandInsForAFile(outside)) {
        const std::string home = folder / name;
        Files::CreateFolder(home);
        // Each entry puts something other than a file where the lock belongs and returns 0 if that
        // worked.
        ASSERT_EQ(make(home + "/.lock"), 0) << name;
        EXPECT_THAT([&] { Files::Open(home); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::StartsWith(home + "/.lock: "), testing::HasSubstr("no ordinary file"))))
            << name;
        // A failed Open must not leave the home half set, so asking for it is still an error.
        EXPECT_THROW(Files::Home(), std::logic_error) << name;
    }
    EXPECT_FALSE(Files::Occupied(outside));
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
    // The key is already on disk from the save above, so its absence later shows that closing
    // writes the changes made since.
    Preferences::DeleteKey("gone");
    Preferences::Close();

    Preferences::Open(folder / "preferences.json");
    // The fallback differs from the stored 0, which tells a kept zero from an absent key.
    EXPECT_EQ(Preferences::GetInt("audio", 1), 0);
    // Compared exactly: the float must come back from its text form bit for bit.
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1F);
    EXPECT_EQ(Preferences::GetString("имя"), "12");
    // A string of digits is not turned into a number, so the fallback is returned.
    EXPECT_EQ(Preferences::GetInt("имя", -1), -1);
    EXPECT_EQ(Preferences::GetString("many"), many);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(FilesTest, DamagedPreferencesAreNeverOverwritten) {
    const std::string path = folder / "preferences.json";
    // Valid JSON padded with spaces to 11 bytes over the limit, so its size is the one reason to
    // refuse it. Had it been read, "audio" would be 0 and not the fallback of 1.
    const std::string tooLarge = "{\"audio\":0}" + std::string(Preferences::MAX_FILE_BYTES, ' ');
    for (const std::string& damage : {std::string("{\"audio\":"), std::string("[]"), tooLarge}) {
        Files::Replace(path, damage);
        Preferences::Open(path);
        EXPECT_EQ(Preferences::GetInt("audio", 1), 1);
        // Setting a value makes closing write a new file at the same path, so the damaged one has
        // to be moved aside before that.
        Preferences::SetInt("audio", 1);
        Preferences::Close();
    }
    EXPECT_EQ(Files::Read(path + ".damaged"), "{\"audio\":");
    // A later copy gets a number, so it does not overwrite the one before.
    EXPECT_EQ(Files::Read(path + ".damaged-2"), "[]");
    EXPECT_EQ(Files::Read(path + ".damaged-3"), tooLarge);
}

// Opening a pipe normally waits until someone opens its other end, and /dev/zero never runs out,
// so either could hold a careless read for ever.
TEST_F(FilesTest, AReadNeverWaitsOnAPipeOrADeviceAndStopsAtItsLimit) {
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string device = folder / "device";
    ASSERT_EQ(symlink("/dev/zero", device.c_str()), 0);
    const std::string file = folder / "file";
    Files::Replace(file, "12345");
    for (const std::string& path : {pipe, device}) {
        EXPECT_FALSE(Files::Read(path)) << path;
        // Exists asks for an ordinary file, whereas Occupied is also true of other things under
        // that name, though not of a folder, as the end of the test shows.
        EXPECT_FALSE(Files::Exists(path)) << path;
        EXPECT_TRUE(Files::Occupied(path)) << path;
    }
    EXPECT_EQ(Files::Read(file, 5), "12345");
    // The limit is inclusive, and a longer file gives nothing at all rather than its first 4
    // bytes.
    EXPECT_FALSE(Files::Read(file, 4));
    for (const std::string& path : {pipe, device}) {
        // Opening a pipe to write can wait as well, for a reader, so Append has to turn both away.
        EXPECT_FALSE(Files::Append(path, "line\n")) << path;
    }
    EXPECT_FALSE(Files::Occupied(folder.Path()));
    EXPECT_FALSE(Files::Occupied(folder / "nothing"));
}

}  // namespace
}  // namespace engine
