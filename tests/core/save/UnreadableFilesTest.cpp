#include "drive/Driver.h"
#include "support/EngineTest.h"

#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A player's home in which every stored file is whole.
const std::map<std::string, std::string> HOME_FILES = {
    {"preferences.json", R"({"yes_age":-1,"names_gotten":1})"},
    {"game/save.json", R"({"isNewVersionSave":true,"first_money_added":1,"dolls":[{"id":0,"dollname":"Mia"}]})"},
    {"game/save.json.bak", R"({"isNewVersionSave":true,"first_money_added":1,"dolls":[{"id":0,"dollname":"Mia"}]})"},
    {"game/diary_save.json", R"({"tasksForDolls":{"pairs":[]}})"},
    {"server/contest/ledger.json", R"({"balances":{},"weeks":[]})"},
};

// The player cannot read these files, as after a run with sudo left them owned by root. Run as root, the game plays
// as an unprivileged user for as long as this lasts; run as anyone else, the owner has lost the right to read them.
class PlayerWhoCannotRead {
public:
    static constexpr uid_t PLAYER = 65534;

    PlayerWhoCannotRead(const std::string& home, const std::vector<std::string>& files)
        : files(files), switched(getuid() == 0) {
        if (!switched) {
            for (const std::string& file : files) fs::permissions(file, fs::perms::none);
            return;
        }
        for (const auto& entry : fs::recursive_directory_iterator(home)) Own(entry.path(), PLAYER);
        Own(home, PLAYER);
        for (const std::string& file : files) {
            Own(file, 0);
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        }
        groups.resize(static_cast<std::size_t>(getgroups(0, nullptr)));
        getgroups(static_cast<int>(groups.size()), groups.data());
        Check(setgroups(0, nullptr) == 0 && setresgid(PLAYER, PLAYER, 0) == 0 && setresuid(PLAYER, PLAYER, 0) == 0);
        // A process that changes its user is no longer the owner of its /proc folder, which the engine reads.
        prctl(PR_SET_DUMPABLE, 1);
    }

    ~PlayerWhoCannotRead() {
        if (!switched) {
            for (const std::string& file : files) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            return;
        }
        if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 || setgroups(groups.size(), groups.data()) != 0) {
            ADD_FAILURE() << "Cannot become root again: " << std::strerror(errno);
        }
        prctl(PR_SET_DUMPABLE, 1);
    }

    PlayerWhoCannotRead(const PlayerWhoCannotRead&) = delete;
    PlayerWhoCannotRead& operator=(const PlayerWhoCannotRead&) = delete;

private:
    static void Own(const fs::path& path, uid_t user) { Check(lchown(path.c_str(), user, user) == 0); }
    static void Check(bool done) {
        if (!done) throw std::runtime_error(std::string("Cannot change the user: ") + std::strerror(errno));
    }

    std::vector<std::string> files;
    bool switched;
    std::vector<gid_t> groups;
};

struct Case {
    std::string name;
    std::vector<std::string> unreadable;  // Under the home. The first is the one the message names.
};

void PrintTo(const Case& value, std::ostream* stream) {
    *stream << value.name;
}

class UnreadableFilesTest : public PlayingTest, public testing::WithParamInterface<Case> {
protected:
    std::string InHome(const std::string& name) const { return home / name; }

    void Start() {
        app::Application application({.home = home.Path(), .scripted = true, .now = START, .seed = SEED});
        drive::Driver driver(application, errorWatch);
        for (const drive::Line& line : drive::ParseScript("until-gone LoadingScreen")) driver.Play(line);
    }
};

// Whole files that cannot be read are no damage: the game says which and why, and ends before it changes anything.
TEST_P(UnreadableFilesTest, AFileThePlayerCannotReadEndsTheStartAndIsLeftAsItWas) {
    for (const auto& [name, contents] : HOME_FILES) {
        fs::create_directories(fs::path(InHome(name)).parent_path());
        std::ofstream(InHome(name)) << contents;
    }
    std::vector<std::string> unreadable;
    for (const std::string& name : GetParam().unreadable) unreadable.push_back(InHome(name));
    {
        const PlayerWhoCannotRead player(home.Path(), unreadable);
        EXPECT_THAT([&] { Start(); },
                    testing::ThrowsMessage<std::exception>(testing::AllOf(testing::HasSubstr(unreadable.front() + ": "),
                                                                          testing::HasSubstr(std::strerror(EACCES)))));
    }
    for (const std::string& name : GetParam().unreadable) {
        std::ifstream stream(InHome(name));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), HOME_FILES.at(name)) << name;
    }
    for (const auto& entry : fs::recursive_directory_iterator(home.Path())) {
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".damaged")));
    }
}

INSTANTIATE_TEST_SUITE_P(StoredFiles, UnreadableFilesTest,
                         testing::Values(Case{"TheSaveAndItsCopy", {"game/save.json", "game/save.json.bak"}},
                                         Case{"TheSaveWithAGoodCopy", {"game/save.json"}},
                                         Case{"TheDiary", {"game/diary_save.json"}},
                                         Case{"ThePreferences", {"preferences.json"}},
                                         Case{"TheContestLedger", {"server/contest/ledger.json"}}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
