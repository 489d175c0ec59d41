/*
 * Keeps the slots of all reached screens in one flat list and moves them together, so that the
 * table slides as a strip. A step to a screen not made yet asks the tools creator for its slots,
 * files them under the new screen number and then slides. While _displaceNow is set, a further
 * step waits for the running slide.
 */
#include "salon/tools/CreatedSlotsList.h"

#include <algorithm>

#include "salon/Bus.h"
#include "salon/Motion.h"
#include "salon/tools/SlotOnTable.h"

namespace salon {

namespace {

constexpr float SCREEN_WIDTH = 20;

}  // namespace

void CreatedSlotsList::OnMainMenuClick() {
    _slotsCount = 1;
    _currentScreen = 0;
}

void CreatedSlotsList::RemoveSlots() {
    for (const Entry& entry : std::exchange(_slots, {})) {
        entry.slot->GetNode().Destroy();
    }
}

void CreatedSlotsList::AddSlots(const Slots& slots) {
    for (const Ref<SlotOnTable>& slot : slots) {
        _slots.push_back({_currentScreen, slot});
    }
}

Routine CreatedSlotsList::SlideToNext(int index) {
    co_await engine::While([this] { return _displaceNow; });
    // Counted up before CreateScreen, because AddSlots files the new slots under _currentScreen.
    // The first step, with index 1, finds _slotsCount at 1, makes the screen and leaves the count
    // at 2, so a later visit with index 1 only slides.
    ++_currentScreen;
    if (_slotsCount == index) {
        CreateScreen(index);
    }
    co_await Slide(-SCREEN_WIDTH);
}

Routine CreatedSlotsList::SlideToPrevious() {
    co_await engine::While([this] { return _displaceNow; });
    --_currentScreen;
    co_await Slide(SCREEN_WIDTH);
}

void CreatedSlotsList::CreateScreen(int index) {
    ++_slotsCount;
    const Slots slots = Ask(&IToolsCreator::CreateTools, index);
    if (slots.empty()) {
        throw std::invalid_argument("The table's next screen has no tools");
    }
    for (const Ref<SlotOnTable>& slot : slots) {
        // Placed one width to the right, x 3 becoming 23, so that the slide by -20 ends with them
        // at x 3.
        slot->GetNode().SetLocalPosition(slot->GetNode().LocalPosition() + Vec3(SCREEN_WIDTH, 0, 0));
    }
    AddSlots(slots);
}

Routine CreatedSlotsList::Slide(float distance) {
    _displaceNow = true;
    const float seconds = SecondsFor(distance, static_cast<float>(_data.displacementSpeed));
    const engine::Sequence slide(this);
    for (const Entry& entry : _slots) {
        slide.Join(TweenLocalX(entry.slot->Transform(), entry.slot->GetNode().LocalPosition().x + distance, seconds));
    }
    co_await slide;
    _displaceNow = false;
}

// Slots of screens beyond the current one are passed over, which matters after sliding back. A
// kind that is missing from the map counts as treated.
bool CreatedSlotsList::CheckAgainstOnCurrentScreen(const BadOnFaceByType& badOnFace) const {
    return std::ranges::all_of(_slots, [&](const Entry& entry) {
        const FaceCareToolOnTable& tool = *entry.slot->setOfTools.toolOnTable;
        const auto problems = badOnFace.find(tool.Against().type);
        return entry.screen > _currentScreen || problems == badOnFace.end() ||
               tool.IsBadOnFaceDestroyed(problems->second);
    });
}

}  // namespace salon
