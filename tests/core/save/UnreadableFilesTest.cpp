#include "drive/Driver.h"
#include "support/EngineTest.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view PAID_PRIZE = "diary:0:2027-03-01 09:00:00:main";

// A player's home in which every stored file is whole.
const std::map<std::string, std::string> HOME_FILES = {
    {"preferences.json", R"({"yes_age":-1,"names_gotten":1})"},
    {"game/save.json", R"({"isNewVersionSave":true,"first_money_added":1,"dolls":[{"id":0,"dollname":"Mia"}],)"
                       R"("paidPrizes":["diary:0:2027-03-01 09:00:00:main"]})"},
    {"game/save.json.bak", R"({"isNewVersionSave":true,"first_money_added":1,"dolls":[{"id":0,"dollname":"Mia"}],)"
                           R"("paidPrizes":["diary:0:2027-03-01 09:00:00:main"]})"},
    {"game/diary_save.json", R"({"tasksForDolls":{"pairs":[]}})"},
    {"server/contest/ledger.json", R"({"balances":{},"weeks":[]})"},
};

// The player cannot read these files, as after a run with sudo left them owned by root. Run as anyone else, the owner
// has lost the right to read them. Run as root, they belong to another user, and for as long as this lasts the game
// plays without root's right to read what is not its own; it stays the owner of the home and of the tree it runs from,
// which may lie where no other user can enter.
class PlayerWhoCannotRead {
public:
    static constexpr uid_t OTHER_USER = 65534;

    explicit PlayerWhoCannotRead(const std::vector<std::string>& files) : files(files), root(getuid() == 0) {
        if (!root) {
            for (const std::string& file : files) fs::permissions(file, fs::perms::none);
            return;
        }
        for (const std::string& file : files) {
            Check(lchown(file.c_str(), OTHER_USER, OTHER_USER) == 0);
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        }
        SetReadingEveryFile(false);
    }

    ~PlayerWhoCannotRead() {
        if (!root) {
            for (const std::string& file : files) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            return;
        }
        try {
            SetReadingEveryFile(true);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }

    PlayerWhoCannotRead(const PlayerWhoCannotRead&) = delete;
    PlayerWhoCannotRead& operator=(const PlayerWhoCannotRead&) = delete;

private:
    // Root reads any file by these two capabilities. Taken out of the effective set only, they can be had back.
    static void SetReadingEveryFile(bool allowed) {
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
        Check(syscall(SYS_capget, &header, sets.data()) == 0);
        constexpr std::uint32_t READING = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);
        sets[0].effective = allowed ? sets[0].effective | (sets[0].permitted & READING) : sets[0].effective & ~READING;
        Check(syscall(SYS_capset, &header, sets.data()) == 0);
    }
    static void Check(bool done) {
        if (!done) throw std::runtime_error(std::string("Cannot change who may read: ") + std::strerror(errno));
    }

    std::vector<std::string> files;
    bool root;
};

struct Case {
    std::string name;
    std::vector<std::string> unreadable;  // Under the home. The first is the one the message names.
    std::string playsOn;                  // What the player does while the game plays on, if it does.
};

void PrintTo(const Case& value, std::ostream* stream) {
    *stream << value.name;
}

class UnreadableFilesTest : public PlayingTest, public testing::WithParamInterface<Case> {
protected:
    std::string InHome(const std::string& name) const { return home / name; }

    void Start(const std::string& script) {
        app::Application application({.home = home.Path(), .scripted = true, .now = START, .seed = SEED});
        drive::Driver driver(application, errorWatch);
        for (const drive::Line& line : drive::ParseScript("until-gone LoadingScreen\n" + script)) driver.Play(line);
        application.GetEngine().Quit();
    }
};

// Whole files that cannot be read are no damage: the game says which and why, and ends before it changes anything.
// Only the diary lets the game play on, with a fresh one that is never stored in its place, so that the old diary is
// back once it can be read.
TEST_P(UnreadableFilesTest, AFileThePlayerCannotReadIsNeitherMovedNorWrittenOver) {
    for (const auto& [name, contents] : HOME_FILES) {
        fs::create_directories(fs::path(InHome(name)).parent_path());
        std::ofstream(InHome(name)) << contents;
    }
    std::vector<std::string> unreadable;
    for (const std::string& name : GetParam().unreadable) unreadable.push_back(InHome(name));
    {
        const PlayerWhoCannotRead player(unreadable);
        if (!GetParam().playsOn.empty()) {
            ExpectError(unreadable.front() + ": the game cannot read this file: " + std::strerror(EACCES));
            for (int run = 0; run < 2; ++run) Start(GetParam().playsOn);
            // A prize paid before is marked in the diary that is held back, and waits for it.
            std::ifstream save(InHome("game/save.json"));
            EXPECT_THAT(std::string(std::istreambuf_iterator<char>(save), {}), testing::HasSubstr(PAID_PRIZE));
        } else {
            EXPECT_THAT([&] { Start(""); },
                        testing::ThrowsMessage<std::exception>(testing::AllOf(
                            testing::HasSubstr(unreadable.front() + ": "), testing::HasSubstr(std::strerror(EACCES)))));
        }
    }
    for (const std::string& name : GetParam().unreadable) {
        std::ifstream stream(InHome(name));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), HOME_FILES.at(name)) << name;
    }
    for (const auto& entry : fs::recursive_directory_iterator(home.Path())) {
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".damaged")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    StoredFiles, UnreadableFilesTest,
    testing::Values(Case{"TheSaveAndItsCopy", {"game/save.json", "game/save.json.bak"}},
                    Case{"TheSaveWithAGoodCopy", {"game/save.json"}},
                    Case{"TheDiary",
                         {"game/diary_save.json"},
                         "until place0/diaryProgressBarText 0/4\ntap place0/diaryInfo\n"
                         "until simpleTask/taskText\ntap DiaryTasksWindow/closeButton\nskip-challenge"},
                    Case{"ThePreferences", {"preferences.json"}},
                    Case{"TheContestLedger", {"server/contest/ledger.json"}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
