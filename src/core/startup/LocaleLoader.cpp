/*
 * Downloads one locale document and hands its text to the localization manager, or takes languages
 * one at a time from finished requests and counts them for the loading bar. Failures are only
 * logged, so start-up goes on with the texts it has.
 */
#include "core/startup/LocaleLoader.h"

#include "core/configuration/ApplicationSettingsObject.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/logging/DebugLog.h"
#include "core/web/Documents.h"
#include "core/web/WebAssetLoader.h"
#include "engine/data/Files.h"

namespace core {
namespace {

constexpr int LOCALE_TIMEOUT = 20;
// Each language moves the loading bar on by one, up to the next step's place.
constexpr int PERCENT_BEFORE_LANGUAGES = 11;
constexpr int PERCENT_FOR_LANGUAGES = 9;

}  // namespace

engine::Routine LocaleLoader::LoadLocales() {
    // The parts are joined as they stand, so the folder address has to end with a slash.
    const std::string url = BuildSettings().localeFolderURL + "locale.json";
    co_await WebAssetLoader::Get(url)
        .Timeout(LOCALE_TIMEOUT)
        .OnTextReceived(this,
                        [url](const std::string& text) {
                            DebugLog::Log("Hey. It's loaded JSON\n" + text);
                            LocalizationManager::AddLanguagesData(text, false, DocumentFrom("the locale", url));
                        })
        .OnError(this, [](const FinishedRequest& failed) { DebugLog::Log("LoadLocalesError " + failed.error); })
        .Start();
}

void LocaleLoader::ParseLocaleJson(const FinishedRequest& finished) {
    ++loadedLocalesNumber;
    // The third language gives 11 + 3 = 14 percent. From the ninth on the bar stays at 20, while
    // the count in the text keeps rising.
    Game().UpdateLoadingStatus(PERCENT_BEFORE_LANGUAGES + std::min(loadedLocalesNumber, PERCENT_FOR_LANGUAGES),
                               fmt::format("Loaded language {}", loadedLocalesNumber));
    // The file name without its extension serves as the language's name, so an address ending in
    // "fr.json" adds "fr".
    const std::string language = engine::Files::StemOf(finished.url);
    DebugLog::LogFormat("AddLanguagefromServer [{}]", language);
    LocalizationManager::AddLanguage(language, finished.body);
}

void LocaleLoader::LoadLocaleError(const FinishedRequest& failed) {
    DebugLog::Log("LoadLocaleError " + failed.error);
}

std::function<void(const engine::Texture&)> LocaleLoader::OnFlagPictureLoaded(std::string language) {
    return LocalizationManager::OnFlagPictureLoaded(std::move(language));
}

}  // namespace core
