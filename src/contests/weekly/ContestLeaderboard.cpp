/*
 * Builds the scrolling list of contest winners and turns its rows on and off as the list moves.
 * Rebuild throws away the old entries, adds the new ones, lays them out and then works out which
 * rows are in view; scroll events repeat that last step. Two lists share the work: one holds
 * everything the next rebuild must destroy, the other just the winners' rows, which the searches
 * by player or picture go through.
 */
#include "contests/weekly/ContestLeaderboard.h"

#include "contests/weekly/ContestManager.h"
#include "contests/weekly/ContestRatingItems.h"
#include "contests/weekly/ServerManager.h"
#include "core/controls/ScrollRectExtension.h"
#include "core/controls/ScrollRectWithDelegates.h"
#include "core/game/GManager.h"
#include "engine/data/Log.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ListLayout.h"

namespace contests {

using core::Game;

ENGINE_COMPONENT(ContestLeaderboard);

void ContestLeaderboard::Configure(engine::Settings& settings) {
    settings.Read("row", row);
    settings.Read("groupHeader", groupHeader);
    settings.Read("delimiter", delimiter);
}

void ContestLeaderboard::OnBind() {
    contestantsScrollRect = Require<core::ScrollRectWithDelegates>("contestantsScrollRect");
}

void ContestLeaderboard::OnEnable() {
    const auto shown = engine::Owner::WhileEnabled(this);
    contestantsScrollRect->onValueChanged.Subscribe(
        shown, [this](engine::Vec2 /*position*/) { OnContestantsScrollRectValueChanged(); });
    contestantsScrollRect->OnDragEvent.Subscribe(
        shown, [this](const engine::PointerEvent& /*event*/) { OnContestantsScrollRectDrag(); });
}

template <class Entry>
engine::Ref<Entry> ContestLeaderboard::Append(const engine::Template& layout) {
    // Entries of every kind are recorded here, because Rebuild destroys exactly what this list
    // holds.
    const auto entry = layout.Instantiate<Entry>(contestantsScrollRect->Content());
    itemsInContestScrollRect.push_back(entry);
    return entry;
}

void ContestLeaderboard::Rebuild(const std::vector<Contestant>& winners) {
    for (const auto& entry : itemsInContestScrollRect) entry->GetNode().Destroy();
    itemsInContestScrollRect.clear();
    winnersRatingItems.clear();
    Require("noResultsPanel")->SetActive(winners.empty());

    const Contestant* previous = nullptr;
    const core::ContestantsRangeGroup* previousGroup = nullptr;
    // Expects the winners in rising order of place. With places 1, 2, 3 and 57 in one group, 57 -
    // 3 = 54 is more than 1, so a delimiter stands before 57; if 57 opened a new group, it would
    // get the header instead.
    for (const Contestant& winner : winners) {
        const core::ContestantsRangeGroup* group = ContestManager::GetGroupData(winner.place);
        if (group && group != previousGroup) {
            Append<ContestRatingGroupItem>(groupHeader)->Init(*group);
        } else if (previous && winner.place - previous->place > 1) {
            Append<ContestRatingDelimiter>(delimiter);
        }
        const auto item = Append<ContestRatingItem>(row);
        item->Disable();
        item->SetData(winner.place, {}, winner.pictureURL, winner.score, winner.hardwareId, true, winner.effectId);
        winnersRatingItems.push_back(item);
        previous = &winner;
        previousGroup = group;
    }

    // The layout must run before the visibility check, which reads the rows' positions. All rows
    // are turned on in between, so they stay on if the game is frozen and the check is skipped.
    contestantsScrollRect->Content()->Require<engine::ListLayout>()->Rebuild();
    CheckContestRatingItemsVisibility();
    OnContestantsScrollRectValueChanged();
}

// Changes the number alone: the row keeps its place in the list until the next Rebuild.
void ContestLeaderboard::ShowScore(const std::string& userId, int score) {
    for (const auto& item : winnersRatingItems) {
        if (item->HardwareId() == userId) item->SetScore(score);
    }
}

bool ContestLeaderboard::IsPreviewLoadedInWinners(const std::string& url) const {
    const bool loaded = std::ranges::any_of(
        winnersRatingItems, [&url](const auto& item) { return item->PortraitURL() == url && item->IsImageLoaded(); });
    if (loaded) engine::Log("IsPreviewLoadedInWinners2 {} true", url);
    return loaded;
}

void ContestLeaderboard::ScrollToPlayer() {
    constexpr float SECONDS = 0.5F;
    scrollAnimation.Kill();
    scrollAnimation = core::ScrollRectExtension::MoveTo(
        contestantsScrollRect, true, GetPlayerContestantInScrollNormalizedPos(), SECONDS,
        [this] { scrollAnimation = {}; }, engine::Ease::InSine);
    UpdateRatingItemsVisibility();
}

float ContestLeaderboard::GetPlayerContestantInScrollNormalizedPos() const {
    for (const auto& item : winnersRatingItems) {
        if (item->HardwareId() == Game().serverManager->GetHardwareId()) {
            // With a viewport 800 high and a row at y = -1000 the offset is -400 + 1000 = 600. A
            // row near the top gives a negative offset, which is not clamped here.
            return -contestantsScrollRect->Viewport()->Size().y / 2 - item->RectTransform().AnchoredPosition().y;
        }
    }
    return 0;
}

void ContestLeaderboard::CheckContestRatingItemsVisibility() {
    for (const auto& item : winnersRatingItems) item->Enable();
}

// A row that is off does not draw, so the painter cannot see its picture coming. Those within a screen of the view
// have it made ready, as the cabinet does for its dolls.
void ContestLeaderboard::UpdateRatingItemsVisibility() {
    constexpr float LOOK_AHEAD = 1;
    const float height = engine::Canvas::HEIGHT * engine::Canvas::ScaleFactor();
    for (const auto& item : winnersRatingItems) {
        const float middle = item->RectTransform().Position().y;
        const float reach = item->RectTransform().Size().y * engine::Canvas::ScaleFactor() / 2;
        // A row is off screen only when no part of it shows. At height 1000, a row with middle
        // 1060 and reach 50 begins at 1010 and is turned off, but 1010 is within 2000, so its
        // picture is prepared. With middle 2100 it begins at 2050 and gets neither.
        const bool offScreen = middle - reach > height || middle + reach < 0;
        offScreen ? item->Disable() : item->Enable();
        if (offScreen && middle - reach <= height * (1 + LOOK_AHEAD) && middle + reach >= -height * LOOK_AHEAD) {
            item->PreparePicture();
        }
    }
}

void ContestLeaderboard::OnContestantsScrollRectValueChanged() {
    if (!Game().Frozen()) UpdateRatingItemsVisibility();
}

}  // namespace contests
