/*
 * Shows one contestant enlarged, with her score, her effect, the player's balances and how the
 * player has voted on her. Show copies the sprite from the image it is given and remembers that
 * image, the user id and the effect, which Refresh uses to draw the window again. The costs are
 * set first and the votes after them, because a vote already cast hides the costs. Changes of
 * money or diamonds update the balances through the game's events.
 */
#include "contests/weekly/ContestantDollWindow.h"

#include "contests/weekly/ContestCrossPromoButton.h"
#include "contests/weekly/ContestEffect.h"
#include "contests/weekly/ContestManager.h"
#include "core/game/GManager.h"
#include "engine/data/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace contests {

using core::Game;

ENGINE_COMPONENT(ContestantDollWindow);

void ContestantDollWindow::OnBind() {
    BaseWindow::OnBind();
    dollPreview = Require<engine::Image>("portraitImage");
    loadingImage = Require("loadingImage");
    parentForEffect = Require<ContestEffect>("parentForEffect");
    crossPromoButton = Require<ContestCrossPromoButton>("crossPromoButton");
    scoreText = Require<engine::Text>("scoreText");
    voteAddition = Require("voteAddition");
    dislikeCostItem = Require("dislikeCostItem");
    likeCostItem = Require("likeCostItem");
}

void ContestantDollWindow::_init() {
    BaseWindow::_init();
    // The new value in the event is ignored; both balances are read again from the game.
    Game().OnMoneyValueChanged.Subscribe(this, [this](int /*coins*/) { ShowBalances(); });
    Game().OnDiamondsValueChanged.Subscribe(this, [this](int /*diamonds*/) { ShowBalances(); });
}

void ContestantDollWindow::Show(engine::Ref<engine::Image> source, std::string score, std::string userId,
                                std::string effectId) {
    engine::Log("ContestantDollWindow | Show | (image == null){}", engine::FlagText(!source));
    _currentEffectId = std::move(effectId);
    // A null source keeps the image from the call before.
    if (source) _image = source;
    MirrorSource();
    ShowBalances();
    scoreText->SetText(std::move(score));
    ShowCosts();
    Require("stickContainer")->DestroyChildren();

    // Without a user id the voting part is hidden, and the remembered id, the votes and the effect
    // are left as they were.
    voteAddition->SetActive(!userId.empty());
    if (!userId.empty()) {
        hardwareID = std::move(userId);
        // Has to come after ShowCosts, which would otherwise turn the cost items on again for a
        // doll already voted on.
        ShowVotes();
        crossPromoButton->ShowFor(hardwareID);
        parentForEffect->Show(_currentEffectId);
    }
    BaseWindow::Show();
}

// The word "none" stands for an unchanged score and keeps the text on screen. Show takes its
// strings by value, so it can be given the window's own fields while it writes to them.
void ContestantDollWindow::Refresh(const std::string& score) {
    Show(_image, score == "none" ? scoreText->GetText() : score, hardwareID, _currentEffectId);
}

void ContestantDollWindow::MirrorSource() {
    // A source that is switched off counts as not ready: its sprite is not taken, and the loading
    // image shows instead.
    const bool shown = _image && _image->ActiveSelf();
    dollPreview->SetSprite(shown ? _image->GetSprite() : engine::Sprite());
    dollPreview->SetActive(shown);
    loadingImage->SetActive(!shown);
}

void ContestantDollWindow::ShowBalances() {
    Require<engine::Text>("moneyAmountText")->SetText(std::to_string(Game().Money()));
    Require<engine::Text>("diamondAmountText")->SetText(std::to_string(Game().Diamonds()));
}

void ContestantDollWindow::ShowCosts() {
    const core::ContestData& rules = Game().contestManager->contestData;
    dislikeCostItem->SetActive(rules.dislikeCost != 0);
    // Widened before the sign is turned, since negating the lowest int would overflow. A cost of 5
    // reads "-5"; a cost of 0 is hidden by the line above.
    Require<engine::Text>("dislikeCostText")->SetText(std::to_string(-std::int64_t{rules.dislikeCost}));
    likeCostItem->SetActive(rules.likeWorth != 0);
    Require<engine::Text>("likeCostText")->SetText("+" + std::to_string(rules.likeWorth));
}

void ContestantDollWindow::ShowVotes() {
    // The voting buttons are turned off whatever the player has done, so this method shows past
    // votes and offers no new one.
    for (const char* name : {"voteForButton", "voteAgainstButton", "resourcesContainer"}) {
        Require(name)->SetActive(false);
    }
    Require("heart")->SetActive(true);
    Require<engine::Text>("cannotVoteDescription")->SetText("");

    const bool liked = Game().contestManager->CheckLiked(hardwareID);
    const bool disliked = Game().contestManager->CheckDisliked(hardwareID);
    Require("votedForImage")->SetActive(liked);
    Require("votedAgainstImage")->SetActive(disliked);
    // Once a vote is cast, its price or worth no longer matters, so both items set by ShowCosts
    // are hidden.
    if (liked || disliked) {
        dislikeCostItem->SetActive(false);
        likeCostItem->SetActive(false);
    }
}

}  // namespace contests
