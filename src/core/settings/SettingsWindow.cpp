/*
 * Shows and changes the sound, music and data sharing switches, and leads to the language choice,
 * the consent form and the legal pages. The state itself lives in the audio manager and the game
 * manager. A click changes it there, stores it in the preferences and then redraws its own row
 * from it. LoadSettings brings the stored sound and music switches into force and needs the audio
 * manager to exist. Show redraws everything and fits the window's height to its rows.
 */
#include "core/settings/SettingsWindow.h"

#include "ads/attribution/AdjustManager.h"
#include "contests/weekly/ContestManager.h"
#include "core/audio/AudioManager.h"
#include "core/configuration/ApplicationSettingsObject.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/SelectLanguageBar.h"
#include "core/settings/PrivacyChoices.h"
#include "engine/data/Log.h"
#include "engine/data/Preferences.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/Text.h"
#include "platform/IConsentPlatform.h"
#include "platform/ILinks.h"
#include "platform/Services.h"

namespace core {
namespace {

constexpr std::string_view SOUND_KEY = "audio";
constexpr std::string_view MUSIC_KEY = "music";

bool StoredSwitch(std::string_view key) {
    // A switch that was never stored counts as on.
    return engine::Preferences::GetInt(key, 1) != 0;
}

void StoreSwitch(std::string_view key, bool on) {
    engine::Preferences::SetInt(key, on ? 1 : 0);
    engine::Preferences::Save();
}

std::string StateText(bool on) {
    return LocalizationManager::GetTextByKey(on ? "key.on" : "key.off");
}

// Needs a consent status that calls for a choice, and no stored refusal of the age question. It
// reads the preferences because they tell a no (-1) from no answer yet, for which the options are
// still offered.
bool OffersPrivacyOptions() {
    const auto status = platform::Services::Get<platform::IConsentPlatform>().Status();
    return (status == platform::ConsentStatus::Required || status == platform::ConsentStatus::Obtained) &&
           engine::Preferences::GetInt(PrivacyChoices::AGE_KEY) != PrivacyChoices::NO;
}

}  // namespace

ENGINE_COMPONENT(SettingsWindow);

void SettingsWindow::Configure(engine::Settings& settings) {
    BaseWindow::Configure(settings);
    settings.Read("soundOnSprite", soundOnSprite);
    settings.Read("soundOffSprite", soundOffSprite);
    settings.Read("musicOnSprite", musicOnSprite);
    settings.Read("musicOffSprite", musicOffSprite);
    settings.Read("trackingOnSprite", trackingOnSprite);
    settings.Read("trackingOffSprite", trackingOffSprite);
    settings.Read("heightWithoutRows", heightWithoutRows);
}

void SettingsWindow::OnBind() {
    BaseWindow::OnBind();
    soundStateText = Require<engine::Text>("soundButton/stateText");
    soundStateImage = Require<engine::Image>("soundButton/stateImage");
    musicStateText = Require<engine::Text>("musicButton/stateText");
    musicStateImage = Require<engine::Image>("musicButton/stateImage");
    selectLanguageBar = Require<SelectLanguageBar>("SelectLanguageBar");
    shareDataRow = Require("shareDataRow");
    shareDataButtonImage = Require<engine::Image>("shareDataButton");
    shareDataText = Require<engine::Text>("shareDataText");
    privacySettingsButton = Require("privacySettingsButton");
}

void SettingsWindow::OnCreate() {
    OpenWith("settingsButton");
}

void SettingsWindow::_init() {
    BaseWindow::_init();
    OnClick("soundButton", &SettingsWindow::SoundSwitchClick);
    OnClick("musicButton", &SettingsWindow::MusicSwitchClick);
    OnClick("shareDataButton", &SettingsWindow::ShareDataClick);
    OnClick("detailsButton", &SettingsWindow::OnDetailsClick);
    OnClick("privacySettingsButton", &SettingsWindow::OnPrivacySettingsClick);
    OnClick("privacyPolicyButton", &SettingsWindow::PrivacyPolicyClick);
    OnClick("termsOfUseButton", &SettingsWindow::TermsOfUseClick);
}

void SettingsWindow::LoadSettings() {
    AudioManager& audio = *Game().audioManager;
    audio.SetEnabled(StoredSwitch(SOUND_KEY));
    audio.SetMusicEnabled(StoredSwitch(MUSIC_KEY));
    // Comes after both switches are set, so that music the player turned off is not started with
    // the old state.
    audio.PlayMusic();
    // The on and off words are localized, so a language change has to redraw them. UpdateDisplay
    // uses the parts found in OnBind, which must have run before the event is raised.
    Game().OnChangeLanguage.Subscribe(this, &SettingsWindow::UpdateDisplay);
}

void SettingsWindow::InitLanguages() {
    selectLanguageBar->Init();
}

void SettingsWindow::Show() {
    InitLanguages();
    UpdateDisplay();
    // Or the next tap on a doll would send it to the contest.
    Game().contestManager->ChooseClicked = false;
    BaseWindow::Show();
    // Asked anew at each showing, since the consent status and the age answer can change in
    // between. It precedes FitToRows, which measures the rows as they stand by then.
    privacySettingsButton->SetActive(OffersPrivacyOptions());
    FitToRows();
}

void SettingsWindow::FitToRows() {
    const auto rows = Require<engine::ListLayout>("rows");
    // Rows may just have been shown or hidden, so the list is laid out now. Otherwise the height
    // read below could be that of the old layout.
    rows->Rebuild();
    const auto fit = Require("fit");
    // Only the height changes: 200 without rows and rows of 300 make 500.
    fit->SetSize({fit->Size().x, heightWithoutRows + rows->GetNode().Size().y});
}

void SettingsWindow::SoundSwitchClick() {
    // Played before the switch, while the sound that this tap may turn off is still on.
    PlayClickSoundMethod();
    AudioManager& audio = *Game().audioManager;
    audio.SetEnabled(!audio.Enabled());
    // Stores what the audio manager reports after the change, so the preferences and the display
    // agree with it.
    StoreSwitch(SOUND_KEY, audio.Enabled());
    UpdateSoundDisplay();
}

void SettingsWindow::MusicSwitchClick() {
    PlayClickSoundMethod();
    AudioManager& audio = *Game().audioManager;
    audio.SetMusicEnabled(!audio.MusicEnabled());
    StoreSwitch(MUSIC_KEY, audio.MusicEnabled());
    UpdateMusicDisplay();
}

void SettingsWindow::ShareDataClick() {
    PlayClickSoundMethod();
    // Sets the game's flag as well as the preferences, so the two lines below already read the new
    // value. From on, it stores -1 and then disables the adjust manager.
    PrivacyChoices::AnswerShareData(!Game().yesShareData);
    Game().adjustManager->SetEnabled(Game().yesShareData);
    UpdateShareDataDisplay();
}

void SettingsWindow::OnDetailsClick() {
    Game().shareDataDetailsWindow->Show();
}

void SettingsWindow::OnPrivacySettingsClick() {
    // The callback gets an error only when something went wrong, and an empty one is passed over.
    platform::Services::Get<platform::IConsentPlatform>().ShowPrivacyOptionsForm(this, [](const auto& error) {
        if (error) {
            engine::LogError(*error);
        }
    });
}

// PrivacyPolicyWindow calls this as well, so the click sound is played here for both windows.
void SettingsWindow::PrivacyPolicyClick() {
    PlayClickSoundMethod();
    platform::Services::Get<platform::ILinks>().Open(BuildSettings().privacyPolicyLink);
}

void SettingsWindow::TermsOfUseClick() {
    PlayClickSoundMethod();
    platform::Services::Get<platform::ILinks>().Open(BuildSettings().termsOfUseLink);
}

// Runs at each showing and on a language change. It only reads the state, so it can be called at
// any time after binding.
void SettingsWindow::UpdateDisplay() {
    UpdateSoundDisplay();
    UpdateMusicDisplay();
    UpdateShareDataDisplay();
}

void SettingsWindow::UpdateSoundDisplay() {
    const bool on = Game().audioManager->Enabled();
    soundStateText->SetText(StateText(on));
    soundStateImage->SetSprite(on ? soundOnSprite : soundOffSprite);
}

void SettingsWindow::UpdateMusicDisplay() {
    const bool on = Game().audioManager->MusicEnabled();
    musicStateText->SetText(StateText(on));
    musicStateImage->SetSprite(on ? musicOnSprite : musicOffSprite);
}

void SettingsWindow::UpdateShareDataDisplay() {
    const bool on = Game().yesShareData;
    // The row needs both a build with adjust enabled and the game's age flag. The text and the
    // picture are set even while it is hidden, so they are right once it appears.
    shareDataRow->SetActive(BuildSettings().adjustEnabled && Game().yesAge);
    shareDataText->SetText(LocalizationManager::GetTextByKey("key.share_data") + " " + StateText(on));
    shareDataButtonImage->SetSprite(on ? trackingOnSprite : trackingOffSprite);
}

}  // namespace core
