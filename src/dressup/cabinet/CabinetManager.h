#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Text;
}  // namespace engine

namespace ads {
class CrossPromoObject;
}  // namespace ads

namespace events {
struct GameEventRules;
class OpenGameEventButtonContainer;
}  // namespace events

namespace dressup {

class CabinetFurniture;
class CabinetScrollView;
class DollPlace;
class DollPreview;
class Shelf;
class ShelfObject;

// The game's main menu: a wall of shelves on which the doll places stand two to a row, with a promotion tile now and
// then. It follows the save record and only ever grows while the game runs.
//
// Layout: "shelfTemplate", "dollPlaceTemplate", "crossPromoObjectTemplate", "maxFreeDollNumber". The buttons and the
// loader are found under the canvas, since they outlast or overlay the cabinet itself.
class CabinetManager final : public engine::Component, public engine::IPointerClickHandler {
public:
    // Once the save record is loaded. It creates no places; the first UpdateCabinet does.
    void Init();
    void UpdateCabinet();
    void UpdateCrossPromo();
    void OnCreateNewDoll(DollPlace& /*dollPlace*/) { UpdateCabinet(); }
    // Empties the place and forgets its doll for good. The doll need not have been stored yet.
    void RemoveDollFromPlace(DollPlace& dollPlace);

    const std::vector<engine::Ref<DollPlace>>& DollPlaces() const { return dollPlaces; }
    // A place whose new doll is still in the editor is among them, and has no record.
    std::vector<engine::Ref<DollPlace>> GetDollPlacesWithDolls() const;
    int GetDollPlaceNumber() const { return static_cast<int>(dollPlaces.size()); }
    int GetDollNumber() const;
    bool DollNumberLimitIsReached() const { return GetDollNumber() >= maxFreeDollNumber; }

    // Shows the loader until the editor's catalogue is ready.
    engine::Routine WaitForInitCategoriesFinished(std::function<void()> onFinished = {});

    void CreateEventButton(const std::string& eventId, const events::GameEventRules& taskData);
    void UpdateEventButton(bool hasNewCompletedState, bool hasUnViewed);
    void ToggleLogSheet();

    // Raised by a press on a doll, and with none by a tap on the background.
    engine::Event<engine::Ref<DollPreview>> OnClick;

    engine::Ref<CabinetScrollView> cabinetScrollView;
    engine::Ref<engine::Node> contestWindowButton;
    engine::Ref<engine::Node> blockerPreloader;
    engine::Ref<engine::Text> tmpText;

    // Hidden from players.
    engine::Ref<engine::Node> btnSkipChallengeDay;
    engine::Ref<engine::Node> btnChangeContestId;
    engine::Ref<engine::Node> btnDebugGEM;
    engine::Ref<engine::Node> btnGetFirstPlaceContestReward;
    engine::Ref<engine::Node> btnGetFourthPlaceContestReward;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    void BindInterface(const engine::Node& controls);
    void ConnectButtons(const engine::Node& controls);
    void UpdateSlots();
    void OpenNextPlace();
    void UpdateShelves();
    void UpdateVisibility();
    void CreateDollPlace();
    void CreateCrossPromo();
    void AddShelfObject(engine::Ref<ShelfObject> object);
    // Each stored doll that came without a preview, her file being lost, damaged or never written for a full disk,
    // gets it drawn again from her record and written, without waiting for the player to open her.
    engine::Routine RedrawLostPreviews();

    engine::Template shelfTemplate;
    engine::Template dollPlaceTemplate;
    engine::Template crossPromoObjectTemplate;
    int maxFreeDollNumber = 12;

    engine::Ref<CabinetFurniture> furniture;
    engine::Ref<engine::Node> shelvesParent;
    engine::Ref<engine::Node> dollsParent;
    engine::Ref<engine::Node> rayCastBlocker;
    engine::Ref<engine::Node> logsSheet;
    engine::Ref<events::OpenGameEventButtonContainer> eventButtonContainer;

    std::vector<engine::Ref<Shelf>> shelves;
    std::vector<engine::Ref<DollPlace>> dollPlaces;
    std::vector<engine::Ref<ads::CrossPromoObject>> crossPromoObjects;
    std::vector<engine::Ref<ShelfObject>> shelfObjects;
    bool _initialized = false;
    bool lostPreviewsSought = false;
};

}  // namespace dressup
