#pragma once

#include <vector>

#include "contests/weekly/Contestant.h"
#include "engine/async/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace core {
class ScrollRectWithDelegates;
}  // namespace core

namespace contests {

class AbstractContestRatingItem;
class ContestRatingItem;

// The scrolling list of the winners, under the headers of their reward groups. Rows off the screen are turned off.
//
// Layout: the templates "row", "groupHeader" and "delimiter".
class ContestLeaderboard final : public engine::Component {
public:
    void Rebuild(const std::vector<Contestant>& winners);
    void ShowScore(const std::string& userId, int score);
    bool IsPreviewLoadedInWinners(const std::string& url) const;

    void ScrollToPlayer();
    // The content's offset that centres the player's row, or 0 without one.
    float GetPlayerContestantInScrollNormalizedPos() const;

    void CheckContestRatingItemsVisibility();
    void UpdateRatingItemsVisibility();
    void OnContestantsScrollRectValueChanged();
    void OnContestantsScrollRectDrag() { scrollAnimation.Kill(); }

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnEnable() override;

    template <class Entry>
    engine::Ref<Entry> Append(const engine::Template& layout);

    engine::Template row;
    engine::Template groupHeader;
    engine::Template delimiter;
    engine::Ref<core::ScrollRectWithDelegates> contestantsScrollRect;
    engine::Tween scrollAnimation;
    std::vector<engine::Ref<AbstractContestRatingItem>> itemsInContestScrollRect;
    std::vector<engine::Ref<ContestRatingItem>> winnersRatingItems;
};

}  // namespace contests
