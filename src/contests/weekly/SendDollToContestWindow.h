#pragma once

#include <memory>
#include <string>

#include "core/windows/BaseWindow.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {
class EffectToggle;
struct DollData;
}  // namespace core

namespace dressup {
class DollPlace;
}  // namespace dressup

namespace contests {

class ButtonSendToContest;
class ContestEffect;

// Sends a doll's picture to the contest, with or without an effect: the editor's doll while the editor is open, and
// otherwise that of DollPlace. The week's first doll earns coins, which are paid without waiting for the server.
class SendDollToContestWindow final : public core::BaseWindow {
public:
    // Stays closed during a drag, and for a doll without a picture.
    void Show() override;
    void Hide() override;

    void Send(std::string effectId);
    static int GetTakePartPrice(bool withEffect);
    void UpdateTakePartPriceText(bool withEffect);
    void ChangeEffectInWindow(const std::string& effectId);
    void DeleteCurrentEffect();
    // Each time that it is switched on, the toggle offers the next effect.
    void OnEffectToggleChanged(bool on);

    engine::Ref<dressup::DollPlace> DollPlace;

private:
    void OnBind() override;
    void OnEnable() override;
    bool TakeDoll();

    engine::Ref<ButtonSendToContest> buttonSendToContest;
    engine::Ref<engine::Image> dollPreview;
    engine::Ref<ContestEffect> effectSpawn;
    engine::Ref<core::EffectToggle> effectToggle;
    engine::Ref<engine::Text> textSendCoinPrice;

    std::string pngData;
    std::shared_ptr<const core::DollData> _targetDollData;
    std::string _currentEffectIdInWindow;
};

}  // namespace contests
