/*
 * Checks the desktop services for notifications, links, the device id, the pictures folder and the
 * language. Their files lie in a temporary home, and time moves only as the simulated clock is
 * shifted. Restart removes and installs the services while the files stay, which plays the end of
 * one run and the start of the next.
 */
#include "platform/desktop/DesktopServices.h"

#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "platform/ILinks.h"
#include "platform/INotifications.h"
#include "platform/ISystemInfo.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopDeviceSupport.h"
#include "platform/desktop/DesktopSystemInfo.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using engine::Clock;
using engine::Files;

class DesktopServices : public SceneTest {
protected:
    void SetUp() override {
        Clock::Simulate({2027, 3, 1});
        Files::Open(home.Path());
        Restart();
    }
    void TearDown() override {
        // The services go before the files are closed and the clock is reset, the reverse of
        // SetUp.
        RemoveDesktopServices();
        SceneTest::TearDown();
        Files::Close();
        Clock::Reset();
    }

    void Restart() {
        // SetUp calls this with nothing installed yet, so removing must allow for that. The
        // subscription below belongs to the new service and has to be made again each time.
        RemoveDesktopServices();
        InstallDesktopServices({.unattended = true});
        Services::Get<INotifications>().onReceived.Subscribe(
            engine::Owner::Forever(), [this](const SentNotification& sent) { trace += sent.notification.title; });
    }

    static int Notify(std::string title, double hours) {
        return Services::Get<INotifications>().Send({.title = title, .fireTime = Clock::Now().AddHours(hours)}, "0");
    }

    TempFolder home;
};

TEST_F(DesktopServices, NotificationsAndTheDeviceIdOutliveARun) {
    const std::string deviceId = Services::Get<ISystemInfo>().DeviceId();
    Notify("missed", 1);
    Notify("kept", 3);
    const int cancelled = Notify("cancelled", 3);

    // Now it is hour 2: "missed" was due at hour 1 while no frame ran, and the new run must not
    // deliver it. "kept" is due at hour 3 and "later" at 2 + 9 = 11, so by hour 4 only "kept" may
    // appear.
    Clock::Shift(engine::TimeSpan::FromHours(2));
    Restart();
    EXPECT_EQ(Services::Get<ISystemInfo>().DeviceId(), deviceId);
    // Ids must go on rising across runs, or cancelling an old one could hit a newer notification.
    EXPECT_GT(Notify("later", 9), cancelled);
    Services::Get<INotifications>().Cancel(cancelled);

    Clock::Shift(engine::TimeSpan::FromHours(2));
    RunFrames(200);
    EXPECT_EQ(trace, "kept");
}

TEST_F(DesktopServices, OpenWebLinksOnly) {
    for (const char* url : {"file:///etc/passwd", "--help", "steal://it", "https://example.test/privacy"}) {
        Services::Get<ILinks>().Open(url);
    }
    // The log holds a single line, so the three other addresses left no call behind.
    EXPECT_EQ(Files::Read(home / "device.log"),
              R"({"time":"2027-03-01 00:00:00","call":"link.open","url":"https://example.test/privacy"})"
              "\n");
}

TEST_F(DesktopServices, TheGalleryIsTheUsersPicturesFolder) {
    setenv("HOME", home.Path().c_str(), 1);
    // Without this variable the configuration is looked for in .config under HOME, where the test
    // writes it.
    unsetenv("XDG_CONFIG_HOME");
    DesktopDeviceSupport device({});
    EXPECT_EQ(device.GetMediaStoragePath("Dolls"), home / "Pictures/Dolls");
    Files::Replace(home / ".config/user-dirs.dirs", "# Folders\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
    // The same object gives the new folder, so the file is read on each call. Its comment line is
    // skipped, the quotes are removed and $HOME is filled in.
    EXPECT_EQ(device.GetMediaStoragePath("Dolls"), home / "Meine Bilder/Dolls");
}

TEST_F(DesktopServices, TheLanguageIsTheDesktopsFirstKnownOneByItsEnglishName) {
    // Both variables outrank LANG and would hide the values set below.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    // In "ru:de" the first entry wins, also over LANG; "ja_JP.UTF-8" is matched by its language
    // part, and "C" names no language.
    for (const auto& [language, lang, name] : std::vector<std::tuple<const char*, const char*, std::string>>{
             {"", "ja_JP.UTF-8", "Japanese"}, {"ru:de", "eo.UTF-8", "Russian"}, {"", "C", "Unknown"}}) {
        setenv("LANGUAGE", language, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(DesktopSystemInfo(home / "device-id", "").Language(), name) << language << " " << lang;
    }
    // The environment still says "C" from the last round, so "German" can only come from the
    // argument.
    EXPECT_EQ(DesktopSystemInfo(home / "device-id", "German").Language(), "German");
}

}  // namespace
}  // namespace platform
