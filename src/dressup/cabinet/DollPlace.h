#pragma once

#include <memory>
#include <vector>

#include "core/configuration/ISettableConfiguration.h"
#include "dressup/cabinet/ShelfObject.h"
#include "engine/data/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace core {
class Clickable;
struct DollData;
}  // namespace core

namespace dressup {

class CreateDollInPlaceButton;
class DollPreview;

// One place of the cabinet. It shows the doll whose id is its own, with her names and badges, or else a button that
// creates one. A tap opens the editor and a long press offers to delete the doll.
//
// Layout: "timeToShowDelete", "maxTimeToRegisterClick", "pastels": pairs of colours that the places take in turn, and
// "widestName", "widestPetName": how wide the doll's ribbon and the pet's tag may grow for a long name. Neither is ever
// narrower than the layout draws it.
class DollPlace final : public ShelfObject, public core::ISettableConfigurationPrefab {
public:
    enum class DollPlaceState { Empty = 0, HasDoll = 1 };

    using ShelfObject::Init;
    // Throws when the place is to hold a doll and no record is given.
    void Init(int placeId, DollPlaceState state, std::shared_ptr<core::DollData> dollData);

    DollPlaceState State() const { return _state; }
    void SetState(DollPlaceState value);

    // Copies an edited doll into the place's record, which joins the save record if it is new. Saving is up to the
    // caller. An empty picture keeps the old one.
    void SetDollData(const core::DollData& dollData, const engine::Sprite& dollSprite);
    void UpdateDoll();
    void UpdateDiaryProgressBar();
    engine::Sprite GetPreviewSprite() const;
    void PreparePreview() const;

    void ShowLetter(bool show);
    void ShowPetMood(const engine::Sprite& petMoodSprtie);
    void ShowGarbage(bool show);
    void SetMiniGamePreviewActive(bool isActive);

    void OnCreateClick();
    void EditDoll();
    void OnDeleteClick();
    void HideDeleteButton(engine::Ref<DollPreview> doll = {});
    void OnDiaryInfoClicked();

    void OnDollPointerDown();
    void OnDollPointerUp();
    void OnDollPointerExit();
    void OnDollClick();

    void SetConfiguration(const core::GameConfiguration& configuration) override;
    void FillConfiguration(core::GameConfiguration& configuration) const;

    int id = 0;
    // The very record of the save. Null while the place is empty, and while its new doll has not been stored.
    std::shared_ptr<core::DollData> DollData;

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;
    void OnUpdate() override;

    engine::Routine CreateDoll();
    engine::Routine WaitForInitCategoriesFinished(bool newDoll);
    void OpenEditor(bool newDoll);
    void ShowDoll();
    void DeleteDoll();
    void ArrangeNames();
    void Paint();
    bool HoldsDoll() const { return _state == DollPlaceState::HasDoll; }

    DollPlaceState _state = DollPlaceState::Empty;
    float timeToShowDelete = 0.5F;
    float maxTimeToRegisterClick = 0.5F;
    std::vector<std::vector<engine::Color>> pastels;
    float widestName = 0;     // None keeps the ribbon as the layout draws it.
    float widestPetName = 0;  // And the tag.
    float nameWidth = 0;
    float petNameWidth = 0;
    bool mouseDown = false;
    float mouseDownStartTime = 0;

    engine::Ref<DollPreview> dollPreview;
    engine::Ref<engine::Node> emptyBox;
    engine::Ref<CreateDollInPlaceButton> createButton;
    engine::Ref<core::Clickable> deleteButton;
    engine::Ref<engine::Image> createButtonImage;
    engine::Ref<engine::Image> deleteButtonImage;
    engine::Ref<engine::Text> tooManyDollsText;
    engine::Ref<engine::Image> letterImage;
    engine::Ref<engine::Image> petMoodImage;
    engine::Ref<engine::Image> garbageImage;
    engine::Ref<engine::Image> miniGameImage;

    engine::Ref<engine::Button> diaryInfoParent;
    engine::Ref<engine::Slider> diaryProgressBar;
    engine::Ref<engine::Image> diaryProgressBarBg;
    engine::Ref<engine::Image> diaryProgressBarFill;
    engine::Ref<engine::Text> diaryProgressBarText;
    engine::Ref<engine::Image> progressBarCheckMark;
    engine::Ref<engine::Image> diaryIcon;

    engine::Ref<engine::Text> dollNameText;
    engine::Ref<engine::Text> petNameText;
    engine::Ref<engine::Node> dollNamePanel;
    engine::Ref<engine::Node> petNamePanel;
};

}  // namespace dressup
