#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Ref.h"
#include "events/module/config/ConfigTaskData.h"
#include "events/module/localization/ILocalizeComponent.h"
#include "events/module/localization/LocalizeFontAsset.h"

namespace engine {
class Node;
}

namespace events {

// Keeps the event's windows, shown or hidden, in the current language. A language that lacks a font or a table gives
// way to English, and without English the keys show.
class LocalizeController {
public:
    using Components = std::vector<engine::Ref<ILocalizeComponent>>;

    void Init(LocalizeFontAsset fonts, const std::vector<TranslateData>& translates);
    // Lets go of the bundle's fonts. Until the next Init, a language is only remembered.
    void ReleaseFonts() { localizeFontAsset.reset(); }
    void SetLocale(SystemLanguage language);

    void Register(const engine::Node& window);
    void Unregister(const engine::Node& window);

    // For preparing windows whose labels hold English texts instead of keys.
    void InitKeys(const Components& components) const;

private:
    void LocalizeAll() const;
    void LocalizeComponents(const Components& components) const;
    const Language* FindFont(SystemLanguage language) const;
    const TranslationTable& TableOf(SystemLanguage language) const;

    std::map<int, Components> prefabLocalizeComponents;  // By the window's instance id.
    std::optional<LocalizeFontAsset> localizeFontAsset;
    SystemLanguage currentLanguage = SystemLanguage::English;
    std::map<std::string, TranslationTable> languageToKeyMap;
};

}  // namespace events
