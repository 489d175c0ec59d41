/*
 * Answers who and where the game is: a device id that lasts as long as its file, and the language
 * by its English name. The id is read or created at the first request and then kept in memory,
 * while the desktop's language is looked up anew at each call.
 */
#include "platform/desktop/DesktopSystemInfo.h"

#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/Md5.h"
#include "engine/data/Random.h"
#include "engine/data/Strings.h"

#include <SDL.h>

#include <memory>

namespace platform {
namespace {

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

constexpr LanguageName LANGUAGES[] = {
    {"ar", "Arabic"},     {"de", "German"},     {"en", "English"},  {"es", "Spanish"}, {"fr", "French"},
    {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},  {"th", "Thai"},    {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// Takes the first of the user's preferred languages that the table knows, so an unlisted first
// choice gives way to a listed second one. SDL ends its list with an entry without a language, and
// returns null if it has none.
std::string DesktopLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale != nullptr && locale->language != nullptr; ++locale) {
        for (const LanguageName& known : LANGUAGES) {
            if (known.code == locale->language) {
                return std::string(known.name);
            }
        }
    }
    return "Unknown";
}

}  // namespace

std::string DesktopSystemInfo::DeviceId() {
    if (id.empty()) {
        id = engine::Trim(engine::Files::Read(idPath).value_or(""));
    }
    // A missing file and a blank one both end here. The line break written after the id is trimmed
    // off when it is read back.
    if (id.empty()) {
        id = engine::Md5(std::to_string(engine::Random::Index(SIZE_MAX)) + engine::Clock::UtcNow().ToString());
        engine::Files::Replace(idPath, id + "\n");
    }
    return id;
}

std::string DesktopSystemInfo::Language() {
    return language.empty() ? DesktopLanguage() : language;
}

}  // namespace platform
