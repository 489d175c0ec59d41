#pragma once

#include <string>

#include "core/windows/BaseWindow.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace contests {

class ContestCrossPromoButton;
class ContestEffect;

// One contestant of the leaderboard, large, with her score. It mirrors the picture of her row, also one that is still
// on its way. Votes are cast in pairs only, so the controls for voting stay hidden.
class ContestantDollWindow final : public core::BaseWindow {
public:
    using BaseWindow::Show;
    // Without a source, the one given before is used.
    void Show(engine::Ref<engine::Image> source, std::string score, std::string userId, std::string effectId);
    // "none" keeps the score.
    void Refresh(const std::string& score);
    bool Shows(const std::string& userId) const { return userId == hardwareID; }

private:
    void OnBind() override;
    void _init() override;
    void OnUpdate() override { MirrorSource(); }
    void MirrorSource();
    void ShowBalances();
    void ShowCosts();
    void ShowVotes();

    engine::Ref<engine::Image> dollPreview;
    engine::Ref<engine::Node> loadingImage;
    engine::Ref<ContestEffect> parentForEffect;
    engine::Ref<ContestCrossPromoButton> crossPromoButton;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Node> voteAddition;
    engine::Ref<engine::Node> dislikeCostItem;
    engine::Ref<engine::Node> likeCostItem;

    engine::Ref<engine::Image> _image;
    std::string hardwareID;
    std::string _currentEffectId;
};

}  // namespace contests
