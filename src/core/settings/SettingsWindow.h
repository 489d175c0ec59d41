#pragma once

#include "core/windows/BaseWindow.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {

class SelectLanguageBar;

// The player's switches, the language and the legal links. Every choice acts and is stored at once.
// The window grows with the rows that this player is shown.
//
// Layout: the six sprites by their field names, and "heightWithoutRows".
class SettingsWindow final : public BaseWindow {
public:
    // Applies the stored sound switches and starts the music. The game manager calls it once.
    void LoadSettings();
    void InitLanguages();
    void Show() override;

    void SoundSwitchClick();
    void MusicSwitchClick();
    void ShareDataClick();
    void OnDetailsClick();
    void OnPrivacySettingsClick();
    void PrivacyPolicyClick();
    void TermsOfUseClick();

    void UpdateDisplay();
    void UpdateSoundDisplay();
    void UpdateMusicDisplay();
    void UpdateShareDataDisplay();

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;
    void _init() override;
    void FitToRows();

    engine::Sprite soundOnSprite;
    engine::Sprite soundOffSprite;
    engine::Sprite musicOnSprite;
    engine::Sprite musicOffSprite;
    engine::Sprite trackingOnSprite;
    engine::Sprite trackingOffSprite;
    float heightWithoutRows = 0;

    engine::Ref<engine::Text> soundStateText;
    engine::Ref<engine::Image> soundStateImage;
    engine::Ref<engine::Text> musicStateText;
    engine::Ref<engine::Image> musicStateImage;
    engine::Ref<SelectLanguageBar> selectLanguageBar;
    engine::Ref<engine::Node> shareDataRow;
    engine::Ref<engine::Image> shareDataButtonImage;
    engine::Ref<engine::Text> shareDataText;
    engine::Ref<engine::Node> privacySettingsButton;
};

}  // namespace core
