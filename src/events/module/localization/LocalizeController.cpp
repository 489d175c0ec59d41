/*
 * Holds a text table for each language name and pushes the current language into the components of
 * registered windows. Init regroups the document's texts, which come by key, into tables by
 * language. Init, SetLocale and Register each end in LocalizeComponents, which does nothing while
 * there are no fonts, so windows may be registered before Init and are caught up by it.
 */
#include "events/module/localization/LocalizeController.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "engine/data/Log.h"
#include "engine/scene/Component.h"

namespace events {
namespace {

std::string NameOf(SystemLanguage language) {
    return boost::describe::enum_to_string(language, "Unknown");
}

}  // namespace

void LocalizeController::Init(LocalizeFontAsset fonts, const std::vector<TranslateData>& translates) {
    localizeFontAsset = std::move(fonts);
    languageToKeyMap.clear();
    for (const TranslateData& text : translates) {
        for (const TranslateLangData& translation : text.LangsData) {
            // try_emplace keeps the first translation where a key is repeated for the same
            // language.
            languageToKeyMap[translation.Lang].try_emplace(text.Key, translation.Translate);
        }
    }
    LocalizeAll();
}

void LocalizeController::SetLocale(SystemLanguage language) {
    currentLanguage = language;
    LocalizeAll();
}

void LocalizeController::Register(const engine::Node& window) {
    Components& components = prefabLocalizeComponents[window.InstanceId()];
    components = window.GetAllInChildren<ILocalizeComponent>();
    LocalizeComponents(components);
}

void LocalizeController::Unregister(const engine::Node& window) {
    prefabLocalizeComponents.erase(window.InstanceId());
}

void LocalizeController::InitKeys(const Components& components) const {
    for (const auto& component : components) component->InitKey(TableOf(SystemLanguage::English));
}

void LocalizeController::LocalizeAll() const {
    for (const auto& [window, components] : prefabLocalizeComponents) LocalizeComponents(components);
}

void LocalizeController::LocalizeComponents(const Components& components) const {
    if (!localizeFontAsset) return;

    SystemLanguage language = currentLanguage;
    // A font and a non-empty table are both needed. With a French font but no French texts, the
    // whole window turns to English, font included.
    if (!FindFont(language) || TableOf(language).empty()) {
        engine::LogWarning("Not supported {0} lang, fallback to English.", NameOf(language));
        language = SystemLanguage::English;
    }
    // Looked up again because the language may have changed above. It is still null when English
    // has no font, and the components then get a default one.
    const Language* entry = FindFont(language);
    for (const auto& component : components) {
        if (component) component->OnLocalize(TableOf(language), entry ? entry->Font : engine::Font());
    }
}

const Language* LocalizeController::FindFont(SystemLanguage language) const {
    if (!localizeFontAsset) return nullptr;
    const auto entry = std::ranges::find(localizeFontAsset->Languages, language, &Language::LangKey);
    return entry == localizeFontAsset->Languages.end() ? nullptr : &*entry;
}

const TranslationTable& LocalizeController::TableOf(SystemLanguage language) const {
    // Static, because a reference to it leaves the function.
    static const TranslationTable NO_TEXTS;
    const auto table = languageToKeyMap.find(NameOf(language));
    return table == languageToKeyMap.end() ? NO_TEXTS : table->second;
}

}  // namespace events
