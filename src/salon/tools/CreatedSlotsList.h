#pragma once

#include "salon/problems/IBadOnFace.h"
#include "salon/tools/ToolsCreator.h"

namespace salon {

class ICreatedSlotsList : public virtual core::IGlobalSubscriber {
public:
    virtual void OnMainMenuClick() = 0;
    virtual void RemoveSlots() = 0;
    virtual void AddSlots(const Slots& slots) = 0;
    // Slides to the screen with that index, whose tools are made on the first visit.
    virtual void DisplaceSlotsLeft(int index) = 0;
    virtual void DisplaceSlotsRight() = 0;
    // Whether the tools of all screens so far have nothing left to treat.
    virtual bool CheckAgainstOnCurrentScreen(const BadOnFaceByType& badOnFace) const = 0;
};

// The table: the slots of every screen that was reached, side by side. Slides run one after the other.
class CreatedSlotsList final : public engine::Object, public ICreatedSlotsList {
public:
    explicit CreatedSlotsList(const CreatedSlotsListData& data) : _data(data) {}

    void OnMainMenuClick() override;
    void RemoveSlots() override;
    void AddSlots(const Slots& slots) override;
    void DisplaceSlotsLeft(int index) override { StartRoutine(SlideToNext(index)); }
    void DisplaceSlotsRight() override { StartRoutine(SlideToPrevious()); }
    bool CheckAgainstOnCurrentScreen(const BadOnFaceByType& badOnFace) const override;

private:
    struct Entry {
        int screen;
        Ref<SlotOnTable> slot;
    };

    Routine SlideToNext(int index);
    Routine SlideToPrevious();
    Routine Slide(float distance);
    void CreateScreen(int index);

    std::vector<Entry> _slots;
    CreatedSlotsListData _data;
    bool _displaceNow = false;
    int _slotsCount = 1;  // The screens whose tools exist.
    int _currentScreen = 0;
};

}  // namespace salon
