#pragma once

#include <string_view>

#include "core/startup/AdvertStartUp.h"
#include "core/startup/ConsentQuestions.h"
#include "core/startup/ContentUpdater.h"
#include "core/startup/LocaleLoader.h"

namespace core {

class GManager;

// One attempt to bring the game from its first frame to a cabinet that takes taps. Each step waits for the one before.
// Only the content update must succeed; any other document may fail. Destroying the attempt stops all that it started.
class StartUp final : public engine::Object {
public:
    explicit StartUp(GManager& game) : game(game), content(game), consent(game), adverts(game) {}

    engine::Routine Run();
    bool IsFinished() const { return finished; }

private:
    void ApplyBuildSettings();
    void ReadFirstRunTime();
    engine::Routine StartOnlineServices();
    engine::Routine PrepareWindowsAndLanguage();
    engine::Routine PrepareNotifications();
    engine::Routine CheckVersion();
    void ShowUpdateApplicationWindowIfRequired();
    engine::Routine LoadContent();
    engine::Routine LoadProgress();
    engine::Routine InitExternalSettings();
    void ParseSettingsJson(const std::string& text);
    static void SettingsURLLoadError(const FinishedRequest& failed);
    void FillCabinet();
    void StartContest();
    void ShowProgress(int percent, std::string_view key);

    GManager& game;
    LocaleLoader locales;
    ContentUpdater content;
    ConsentQuestions consent;
    AdvertStartUp adverts;
    double loadingTimer = 0;
    bool finished = false;
};

}  // namespace core
