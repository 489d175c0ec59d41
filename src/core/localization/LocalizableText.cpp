/*
 * Text components that keep a key and let the localisation manager supply the words and the font.
 * A component that is created while the manager is active registers itself; one that came earlier
 * is picked up by the manager's Init. The second class also adjusts the line spacing after each
 * change of words or font.
 */
#include "core/localization/LocalizableText.h"

#include "core/configuration/ApplicationSettingsObject.h"
#include "core/localization/LocalizationManager.h"
#include "engine/data/Strings.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Text.h"

namespace core {
namespace {

constexpr std::string_view PLATFORM_MARK = "%PLATFORM%";

std::string ForThisPlatform(std::string key) {
    // With targetPlatform "Android", "key.legal_notice_%PLATFORM%" becomes
    // "key.legal_notice_Android", the form that FitLineSpacing compares with.
    if (engine::Contains(key, PLATFORM_MARK)) {
        return engine::ReplaceAll(key, PLATFORM_MARK, BuildSettings().targetPlatform);
    }
    return key;
}

}  // namespace

ENGINE_COMPONENT(LocalizableText);
ENGINE_COMPONENT(LocalizableTextWithChangeableLineSpacing);

void LocalizableText::Configure(engine::Settings& settings) {
    settings.Read("key", key);
}

void LocalizableText::OnBind() {
    text = Require<engine::Text>();
}

void LocalizableText::OnCreate() {
    if (LocalizationManager::IsActive()) {
        LocalizationManager::AddLocalizableText(*this);
    }
}

void LocalizableText::OnDestroy() {
    if (Added) {
        LocalizationManager::RemoveLocalizableText(*this);
    }
}

void LocalizableText::_init() {
    key = ForThisPlatform(key.empty() ? text->GetText() : key);
}

// The key is kept even when it has no translation yet, so a later language change can still show
// one.
void LocalizableText::SetKey(std::string value) {
    key = ForThisPlatform(std::move(value));
    LocalizationManager::ChangeTextLanguage(*this);
}

std::string LocalizableText::GetText() const {
    return text->GetText();
}

void LocalizableText::SetText(const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void LocalizableText::SetFont(const engine::Font& font) {
    if (text) {
        text->SetFont(font);
    }
}

void LocalizableTextWithChangeableLineSpacing::Configure(engine::Settings& settings) {
    LocalizableText::Configure(settings);
    settings.Read("patrickHandLineSpacing", patrickHandLineSpacing);
    settings.Read("kosugiMaruLineSpacing", kosugiMaruLineSpacing);
}

void LocalizableTextWithChangeableLineSpacing::SetText(const std::string& value) {
    LocalizableText::SetText(value);
    FitLineSpacing(LocalizationManager::CurrentFontName());
}

void LocalizableTextWithChangeableLineSpacing::SetFont(const engine::Font& font) {
    LocalizableText::SetFont(font);
    // Asks the font itself, because the manager updates its current font name only after this
    // call.
    FitLineSpacing(font.Name());
}

void LocalizableTextWithChangeableLineSpacing::FitLineSpacing(const std::string& fontName) {
    if (!text) {
        return;
    }
    const std::string& language = LocalizationManager::CurrentLanguage();
    const bool isDenseNotice = key == "key.legal_notice_Android" && (language == "cn" || language == "jp");
    // The notice takes this spacing in "cn" and "jp" whatever the font. Otherwise a font that is
    // neither of the two leaves the spacing as it was.
    if (isDenseNotice || fontName == "PatrickHand-Regular") {
        text->SetLineSpacing(patrickHandLineSpacing);
    } else if (fontName == "KosugiMaru-Regular") {
        text->SetLineSpacing(kosugiMaruLineSpacing);
    }
}

}  // namespace core
