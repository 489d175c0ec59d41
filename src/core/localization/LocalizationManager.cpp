/*
 * Loads locale documents into tables of words, names and flags, and pushes translations to the
 * registered texts. All static methods work on one file-level state, which Init fills and
 * OnDestroy empties. Documents must be added before a language is chosen, since ChangeLanguage
 * turns down a language that has no table of words. A change then loads the font, switches the
 * language, rewrites the texts, and only after that saves the choice and tells the listeners.
 */
#include "core/localization/LocalizationManager.h"

#include "core/configuration/ApplicationSettingsObject.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizableText.h"
#include "core/logging/DebugLog.h"
#include "core/web/Documents.h"
#include "core/web/MonoTextureLoader.h"
#include "engine/assets/Resources.h"
#include "engine/data/Log.h"
#include "engine/data/Preferences.h"
#include "engine/data/Random.h"
#include "engine/data/Record.h"
#include "engine/render/Font.h"
#include "platform/ISystemInfo.h"
#include "platform/Services.h"

namespace core {
namespace {

constexpr std::string_view LANGUAGE_KEY = "language";
constexpr std::string_view BUILT_IN_LOCALE = "Config/Localization/locale.json";

// The transparent comparison lets find take a std::string_view without building a std::string for
// the lookup.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct State {
    engine::Ref<LocalizationManager> _instance;
    std::vector<engine::Ref<LocalizableText>> localizableTexts;
    std::vector<std::string> languageList;
    LanguageDescriptions languageDescriptions;
    // Texts by language id, then by key.
    ByName<ByName<std::string>> words;
    ByName<NamesContainer> dollNames;
    ByName<engine::Sprite> languageFlags;

    // The stored choice, read in Init. If there was none, AddLanguage fills in the first language
    // whose name matches the system's.
    std::string savedLanguage;
    std::string currentLanguage;
    std::string currentFontName;
    engine::Font font;
    // Set only while ChangeLanguage rewrites the texts, so that ChangeTextLanguage leaves fonts
    // alone at other times.
    bool NeedToChangeFont = false;
};

State state;

// The current language, then the one that stands in for it.
std::array<std::string_view, 2> LookupOrder() {
    // The views point into the state and the default, so use them before the current language
    // changes.
    return {state.currentLanguage, LocalizationManager::defaultLanguage};
}

// If the current language is "fr" and only "en" has the key, the English text is returned. A text
// that is present but empty counts as found. The pointer leads into the table, where later
// insertions don't move it.
const std::string* FindText(std::string_view key) {
    for (const std::string_view language : LookupOrder()) {
        if (const auto table = state.words.find(language); table != state.words.end()) {
            if (const auto text = table->second.find(key); text != table->second.end()) {
                return &text->second;
            }
        }
    }
    return nullptr;
}

// The member pointer selects dolls or pets. A language whose list of that kind is empty is passed
// over just like one without names.
std::string DrawName(std::vector<std::string> NamesContainer::* kind) {
    for (const std::string_view language : LookupOrder()) {
        const auto names = state.dollNames.find(language);
        if (names != state.dollNames.end() && !(names->second.*kind).empty()) {
            return engine::Random::Pick(names->second.*kind);
        }
    }
    return "None";
}

// A built-in flag replaces the one in the table, while a download starts only for a language that
// has no flag yet.
void LoadFlag(const std::string& id, bool local) {
    if (local) {
        if (engine::Sprite flag = engine::Sprite::Load("LocalizationIcons/" + id)) {
            LocalizationManager::AddLanguageFlag(id, std::move(flag));
        }
    } else if (!state.languageFlags.contains(id)) {
        MonoTextureLoader::Load(engine::Owner::Forever(), BuildSettings().localeFolderURL + id + ".png",
                                LocalizationManager::OnFlagPictureLoaded(id), CachingStrategy::LocalFirst);
    }
}

// True when the language brings a font other than the one in use.
bool LoadFontOf(std::string_view language) {
    // An unknown language yields an empty description and thus an empty font name, which keeps the
    // font in use.
    const std::string name =
        LocalizationManager::GetLanguageDescriptionById(language).value_or(LanguageDescription{}).font;
    if (name.empty() || (state.font && state.font.Name() == name)) {
        return false;
    }
    // A damaged font keeps the font in use, as a missing one does: the texts have stand-ins for every letter.
    engine::Font loaded;
    try {
        loaded = engine::Font::Load("Fonts/" + name);
    } catch (const engine::DataError& error) {
        engine::LogException(error);
    }
    if (!loaded) {
        return false;
    }
    DebugLog::Log("Language loaded " + name);
    // The name must be the one asked for, as the check above and the line spacing of the texts
    // compare against it.
    loaded.SetName(name);
    state.font = std::move(loaded);
    return true;
}

void TranslateAllTexts() {
    // Walks a copy, because SetText and SetFont are virtual and an override that adds or removes a
    // text would invalidate the iterators.
    for (const auto& text : std::vector(state.localizableTexts)) {
        if (text) {
            LocalizationManager::ChangeTextLanguage(*text);
        }
    }
}

}  // namespace

ENGINE_COMPONENT(LocalizationManager);

void LocalizationManager::Init() {
    // Set first, so that texts created from now on register themselves.
    state._instance = this;
    // Must be read before the locale: AddLanguage considers the system's language only while this
    // is empty.
    state.savedLanguage = engine::Preferences::GetString(LANGUAGE_KEY);

    DebugLog::Log("Localization Init");
    const auto texts = engine::Scene::FindAll<LocalizableText>();
    DebugLog::LogFormat("localizableTexts.Count: {}", texts.size());
    for (const auto& text : texts) {
        AddLocalizableText(*text);
    }

    if (engine::Resources::Exists(BUILT_IN_LOCALE)) {
        AddLanguagesData(engine::Resources::Read(BUILT_IN_LOCALE), true);
    } else {
        // This gives a description but no words, so ChangeLanguage still turns "en" down until
        // AddLanguage brings a table for it.
        AddLanguageDescription({.name = "English", .id = "en", .font = "PatrickHand-Regular"});
    }
    // Layouts hold keys only, so the texts would stay blank should the stored language never arrive.
    TranslateAllTexts();
    DebugLog::Log("Localization Init Finished");
}

// Texts destroyed after this still call RemoveLocalizableText, which then finds an empty list.
void LocalizationManager::OnDestroy() {
    state = {};
}

bool LocalizationManager::IsActive() {
    return static_cast<bool>(state._instance);
}

std::string LocalizationManager::GetTextByKey(std::string_view key, std::string_view defaultText) {
    const std::string* text = FindText(key);
    return text ? *text : std::string(defaultText);
}

std::string LocalizationManager::GetRandomName() {
    DebugLog::LogFormat("GetRandomName c:{} d:{}", state.currentLanguage, defaultLanguage);
    return DrawName(&NamesContainer::dolls);
}

std::string LocalizationManager::GetRandomPetName() {
    return DrawName(&NamesContainer::pets);
}

// The reference leads into the shared state and shows later changes; copy it to keep the old
// value.
const std::string& LocalizationManager::CurrentLanguage() {
    return state.currentLanguage;
}

void LocalizationManager::SetCurrentLanguage(std::string language) {
    state.currentLanguage = std::move(language);
}

const std::string& LocalizationManager::CurrentFontName() {
    return state.currentFontName;
}

void LocalizationManager::SetCurrentFontName(std::string name) {
    state.currentFontName = std::move(name);
}

void LocalizationManager::SetSavedLanguage() {
    if (state.savedLanguage.empty()) {
        state.savedLanguage = defaultLanguage;
    }
    ChangeLanguage(state.savedLanguage);
}

void LocalizationManager::ChangeLanguage(std::string language) {
    DebugLog::Log("ChangeLanguage " + language);
    if (!state.words.contains(language)) {
        DebugLog::Log("There is no language: [" + language + "]");
        return;
    }
    // When the font stays the same the flag is false and only the words are rewritten.
    state.NeedToChangeFont = LoadFontOf(language);
    // Has to precede the rewriting, since FindText and the line spacing both read the current
    // language.
    SetCurrentLanguage(language);
    TranslateAllTexts();
    state.NeedToChangeFont = false;

    Game().OnChangeLanguage.Raise();
    engine::Preferences::SetString(LANGUAGE_KEY, language);
    engine::Preferences::Save();
    OnCurrentLanguageChange.Raise(language);
}

const std::vector<std::string>& LocalizationManager::GetLanguageList() {
    return state.languageList;
}

void LocalizationManager::AddLanguagesData(std::string_view text, bool local, std::string_view name) {
    const LanguagesData document = ReadDocument<LanguagesData>(text, name).value_or(LanguagesData());
    for (const LanguageData& language : document.languages) {
        LoadFlag(language.id, local);
        // Names come from the built-in resources even when the locale itself is the server's.
        if (const std::string names = "Config/names_" + language.id + ".json"; engine::Resources::Exists(names)) {
            AddNames(language.id, engine::Resources::Read(names));
        }
        // The description goes in before the texts, because AddLanguage looks it up to compare its
        // name with the system's language.
        AddLanguageDescription({language.name, language.id, language.font});
        AddLanguage(language);
    }
}

void LocalizationManager::AddLanguage(const LanguageData& languageData) {
    const auto description = GetLanguageDescriptionById(languageData.id);
    if (state.savedLanguage.empty() && description &&
        description->name == platform::Services::Get<platform::ISystemInfo>().Language()) {
        state.savedLanguage = languageData.id;
    }

    // A known language keeps its table, so a later document adds to it or overrides it. Because
    // isNew is true only the first time, the language list gets no duplicates.
    const auto [table, isNew] = state.words.try_emplace(languageData.id);
    const std::vector<std::string>& list = languageData.list;
    // An odd count leaves a key without a text. The whole list is then refused, which also keeps
    // list[i + 1] below in range.
    if (list.size() % 2 != 0) {
        DebugLog::Log("[LOCALIZATION] The number of elements isn't even. Something is wrong");
        return;
    }
    if (isNew) {
        state.languageList.push_back(languageData.id + "_" + languageData.name);
    }
    // With four elements i is 0 and then 2, giving the pairs (0, 1) and (2, 3). A repeated key
    // takes its last text.
    for (std::size_t i = 0; i < list.size(); i += 2) {
        table->second[list[i]] = list[i + 1];
    }
}

// The texts are filed under languageId, whatever the document calls itself. An empty list is
// dropped here, so it can't make a new language known.
void LocalizationManager::AddLanguage(const std::string& languageId, std::string_view languageObjectString) {
    auto texts = ReadDocument<StringListContainer>(languageObjectString, languageId);
    if (texts && !texts->list.empty()) {
        AddLanguage({.name = std::move(texts->name), .id = languageId, .list = std::move(texts->list)});
    }
}

// Erasing before appending keeps one description for each id: the latest wins and moves to the
// end.
void LocalizationManager::AddLanguageDescription(LanguageDescription description) {
    auto& list = state.languageDescriptions.list;
    std::erase_if(list, [&description](const LanguageDescription& known) { return known.id == description.id; });
    list.push_back(std::move(description));
}

// Returns a copy, which stays valid when the list changes.
std::optional<LanguageDescription> LocalizationManager::GetLanguageDescriptionById(std::string_view id) {
    const auto& list = state.languageDescriptions.list;
    const auto found = std::ranges::find(list, id, &LanguageDescription::id);
    return found == list.end() ? std::nullopt : std::optional(*found);
}

void LocalizationManager::AddNames(const std::string& languageId, std::string_view namesObjectString) {
    if (auto names = ReadDocument<NamesContainer>(namesObjectString, "the names")) {
        state.dollNames.try_emplace(languageId, std::move(*names));
    }
}

// A language without a flag gets an empty sprite, as does one whose picture is still on its way.
engine::Sprite LocalizationManager::GetLanguageFlag(const std::string& language) {
    const auto found = state.languageFlags.find(language);
    return found == state.languageFlags.end() ? engine::Sprite() : found->second;
}

void LocalizationManager::AddLanguageFlag(const std::string& language, engine::Sprite sprite) {
    state.languageFlags[language] = std::move(sprite);
}

// The callback owns its copy of the id, since the picture may arrive after the caller's string is
// gone.
std::function<void(const engine::Texture&)> LocalizationManager::OnFlagPictureLoaded(std::string language) {
    return [language = std::move(language)](const engine::Texture& picture) {
        DebugLog::Log("AddLanguageFlag " + language);
        AddLanguageFlag(language, Texture2DExtensions::ToSprite(picture));
    };
}

void LocalizationManager::AddLocalizableText(LocalizableText& text) {
    // Sets the mark and reads its former value in one step, so a second call can't list the text
    // twice.
    if (std::exchange(text.Added, true)) {
        return;
    }
    state.localizableTexts.emplace_back(&text);
    // Has to come before the translation: a text without a key takes its key from what it shows,
    // and the translation would overwrite that.
    text.Init();
    ChangeTextLanguage(text);
}

void LocalizationManager::RemoveLocalizableText(LocalizableText& text) {
    text.Added = false;
    // Also clears out references whose text is already gone.
    std::erase_if(state.localizableTexts, [&text](const auto& known) { return !known || known == &text; });
}

// The order matters: font, then font name, then words. Setting the words can refit the line
// spacing by the current font name, which must be the new one by then.
void LocalizationManager::ChangeTextLanguage(LocalizableText& text) {
    if (state.NeedToChangeFont) {
        text.SetFont(state.font);
        SetCurrentFontName(state.font.Name());
    }
    // A key that neither language has leaves the text as it is.
    if (const std::string* translation = FindText(text.key)) {
        text.SetText(*translation);
    }
}

}  // namespace core
