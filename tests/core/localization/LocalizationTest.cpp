/*
 * Starts the game with chosen server answers, system language and stored language, and checks
 * which texts, fonts and languages result. Server answers, preferences and system language have to
 * be set before Start wherever start-up should see them. Texts on screen follow a later
 * ChangeLanguage, and a language's gaps are filled from English. In a server's list, keys and
 * texts take turns in one flat array.
 */
#include "core/localization/LocalizationManager.h"
#include "engine/assets/Bundle.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopSystemInfo.h"
#include "support/ZipOf.h"
#include "support/game/StartedGameTest.h"

namespace core {
namespace {

using Locale = LocalizationManager;

class LocalizationTest : public StartedGameTest {
protected:
    void SetSystemLanguage(const std::string& name) {
        platform::Services::Set<platform::ISystemInfo>(
            std::make_shared<platform::DesktopSystemInfo>(home / "id", name));
    }
};

TEST_F(LocalizationTest, TheServerOverridesSingleTextsAndEnglishFillsTheGaps) {
    Server().Override().Answer("/locales/locale.json", R"({"languages": [
        {"id": "es", "name": "Spanish", "list": ["key.yes", "Claro"]},
        {"id": "fr", "name": "French", "list": ["key.yes", "Oui"]},
        {"id": "it", "name": "Italian", "list": ["key.yes"]}]})");
    SetSystemLanguage("Spanish");
    Start();
    // Italian is left out because its list has a key without a text. French is new, while the
    // server's Spanish joins the one already there.
    EXPECT_THAT(Locale::GetLanguageList(),
                testing::ElementsAre("en_English", "es_Spanish", "ru_Russian", "jp_Japanese", "fr_French"));
    EXPECT_EQ(Locale::GetTextByKey("key.yes"), "Claro");
    // The server's Spanish replaces single texts, so a key it does not name keeps its old
    // translation.
    EXPECT_EQ(Locale::GetTextByKey("key.settings"), "Ajustes");

    Locale::ChangeLanguage("fr");
    Locale::ChangeLanguage("unknown");
    // The unknown id has changed nothing, and French stays in use.
    EXPECT_EQ(Locale::GetTextByKey("key.yes"), "Oui");
    EXPECT_EQ(Locale::GetTextByKey("key.settings"), "Settings");
    EXPECT_EQ(Locale::GetTextByKey("no such key", "default"), "default");
    EXPECT_NE(Locale::GetRandomPetName(), "None");
}

TEST_F(LocalizationTest, AStoredLanguageThatDoesNotArriveShowsEnglishAndStaysStored) {
    Server().Override().Answer("/locales/locale.json", "<html>");
    engine::Preferences::SetString("language", "de");
    SetSystemLanguage("Russian");
    Start();
    // The stored language decides even though it is missing: the window shows English, not the
    // system's Russian. The preference is left alone, so German can come back on a later start.
    Play("tap settingsButton\nexpect SettingsWindow/title Settings\nexpect selectedItemContainer English");
    EXPECT_EQ(Locale::CurrentLanguage(), "");
    EXPECT_EQ(engine::Preferences::GetString("language"), "de");
}

TEST_F(LocalizationTest, ATextMadeLaterFollowsTheLanguageAndItsFont) {
    Start();
    const char* layout = R"({"Text": {"text": "key.yes"}, "LocalizableText": {}})";
    // A text that is already gone when the language changes must not disturb the change.
    Build(layout)->Destroy();
    const auto text = Build(layout)->Get<engine::Text>();
    EXPECT_EQ(text->GetText(), "Yes");

    Locale::ChangeLanguage("jp");
    EXPECT_EQ(text->GetText(), "はい");
    EXPECT_EQ(text->GetFont().Name(), "MTLmr3m");
    Locale::ChangeLanguage("de");
    EXPECT_EQ(text->GetFont().Name(), "ComicNeue-Bold");
}

// As a missing font does, so that start-up, which changes to the stored language, goes on.
TEST_F(LocalizationTest, ADamagedFontKeepsTheFontInUseAndTheLanguageStillChanges) {
    Start();
    const auto text = Build(R"({"Text": {"text": "key.yes"}, "LocalizableText": {}})")->Get<engine::Text>();
    // Japanese comes first so that the font in use differs from the one about to fail; otherwise
    // keeping the old font could not be told from loading the new one.
    Locale::ChangeLanguage("jp");
    const auto damaged = engine::Bundle::FromBytes(ZipOf({{"fonts/ComicNeue-Bold.otf", "cut short"}}), "damaged");
    // While this scope lives, the broken file is found in place of the real font.
    const engine::AssetScope scope(*damaged);
    ExpectError("fonts/ComicNeue-Bold.otf: not a font");

    Locale::ChangeLanguage("de");
    EXPECT_EQ(Locale::CurrentLanguage(), "de");
    // The text changes even though its font could not be loaded.
    EXPECT_EQ(text->GetText(), "Ja");
    EXPECT_EQ(text->GetFont().Name(), "MTLmr3m");
}

TEST_F(LocalizationTest, TheBarOffersNoLanguageWhoseIdOrNameHoldsAnUnderscore) {
    Server().Override().Answer("/locales/locale.json", R"({"languages": [
        {"id": "pt_BR", "name": "Portuguese", "list": ["key.yes", "Sim"]},
        {"id": "fr", "name": "Old_French", "list": ["key.yes", "Oui"]},
        {"id": "it", "name": "Italian", "list": ["key.yes", "Sì"]}]})");
    Start();
    Play("tap settingsButton\ntap showOptionsButton\nexpect optionsContainer/it");
    std::vector<std::string> offered;
    for (const auto& row : Find("SelectLanguageBar/scrollableArea")->Children()) {
        offered.push_back(row->Name());
    }
    // Entries join id and name with an underscore, as in es_Spanish, so pt_BR_Portuguese could not
    // be split without doubt. English, the language in use, is not among the rows either.
    EXPECT_THAT(offered, testing::ElementsAre("es", "ru", "jp", "it"));
}

}  // namespace
}  // namespace core
