#pragma once

namespace core {
struct FeatureItem;
}  // namespace core

namespace dressup {

class DollEditorManager;
class DollPlace;

// Times are seconds of the game clock.
int GarbageCount(float lastGarbageTime, float now);
bool IsSalonReady(float lastVisitTime, float now);

// Turns a doll's care record into what the player sees: garbage on the floor, the salon's button, the badges of her
// place, and her pet with its reminders.
class DollCare {
public:
    static constexpr int MAX_GARBAGE = 3;

    explicit DollCare(DollEditorManager& editor) : editor(editor) {}

    // Finds or makes the record of the doll being opened.
    void OpenRecord(int dollId, bool newDoll);

    int CurrentGarbageNumber() const;
    void InitGarbage();
    void GatherGarbage();
    static void ShowGarbageBadge(DollPlace& place);

    void UpdateSalonButton();
    void RewardSalonVisit(float percent);
    static void ShowSalonBadge(DollPlace& place);

    void ShowPet();
    // For a pet body that was put on. True when the pet is new, and has begun to get hungry now.
    bool WelcomePet(const core::FeatureItem& pet);
    void FeedPet(const core::FeatureItem& food);
    void SchedulePetNotifications();

private:
    DollEditorManager& editor;
    int garbageNumber = 0;
};

}  // namespace dressup
