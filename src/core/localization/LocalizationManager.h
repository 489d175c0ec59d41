#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/LanguagesData.h"
#include "engine/async/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace core {

class LocalizableText;

// Every text that the player reads, by key and language. A key that the current language lacks is answered in
// English, and failing that with the caller's default. All that it knows is forgotten when the component is destroyed.
class LocalizationManager final : public engine::Component {
public:
    static constexpr std::string_view defaultLanguage = "en";

    // Raised last in a language change, with the new language's id.
    static inline engine::Event<const std::string&> OnCurrentLanguageChange;

    // Takes the scene's texts into its care and reads the built-in locale.
    void Init();
    static bool IsActive();

    static std::string GetTextByKey(std::string_view key, std::string_view defaultText = "none");
    static std::string GetRandomName();
    static std::string GetRandomPetName();

    // Empty until the first change.
    static const std::string& CurrentLanguage();
    static void SetCurrentLanguage(std::string language);
    static const std::string& CurrentFontName();
    static void SetCurrentFontName(std::string name);

    // Starts in the player's stored choice, else the system's language, else English.
    static void SetSavedLanguage();
    static void ChangeLanguage(std::string language);

    // In order of arrival, each as "id_name".
    static const std::vector<std::string>& GetLanguageList();

    // A later document overrides single texts and adds keys and languages. One that cannot be read adds nothing. The
    // name says where the document came from.
    static void AddLanguagesData(std::string_view text, bool local, std::string_view name = "the locale");
    static void AddLanguage(const LanguageData& languageData);
    static void AddLanguage(const std::string& languageId, std::string_view languageObjectString);
    static void AddLanguageDescription(LanguageDescription description);
    static std::optional<LanguageDescription> GetLanguageDescriptionById(std::string_view id);
    // A language keeps the first names that it was given.
    static void AddNames(const std::string& languageId, std::string_view namesObjectString);

    static engine::Sprite GetLanguageFlag(const std::string& language);
    static void AddLanguageFlag(const std::string& language, engine::Sprite sprite);
    static std::function<void(const engine::Texture&)> OnFlagPictureLoaded(std::string language);

    static void AddLocalizableText(LocalizableText& text);
    static void RemoveLocalizableText(LocalizableText& text);
    static void ChangeTextLanguage(LocalizableText& text);

private:
    void OnDestroy() override;
};

}  // namespace core
