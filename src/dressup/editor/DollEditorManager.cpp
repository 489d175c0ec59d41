/*
 * Ties the editor's scene together: it connects the buttons, starts the parts in order, fits the
 * view to the screen and passes clicks on to the panels, tabs and windows. Start-up has two halves
 * that may finish in either order, Init and the loading of the bundles, and the categories are
 * built once when both are done. The state of the doll being edited lies in parts->record, which
 * lookups here read and the effect button changes. Clicks that open windows or change the doll are
 * ignored while the game is frozen.
 */
#include "dressup/editor/DollEditorManager.h"

#include <algorithm>

#include "contests/effects/DollEffectsLoader.h"
#include "contests/effects/DollEffectsManager.h"
#include "contests/weekly/SendDollToContestWindow.h"
#include "core/audio/AudioManager.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/FeatureCategory.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemNames.h"
#include "core/windows/InfoWindowHandler.h"
#include "dressup/controls/ColorPickTool.h"
#include "dressup/controls/FeatureItemButton.h"
#include "dressup/controls/SelectButtonContainterWithTabs.h"
#include "dressup/controls/SelectColorButtonsContainer.h"
#include "dressup/doll/Doll.h"
#include "dressup/editor/EditorParts.h"
#include "dressup/editor/EventRewards.h"
#include "dressup/tools/UpdateMaker.h"
#include "dressup/windows/EventRewardWindow.h"
#include "engine/data/Lists.h"
#include "engine/data/Preferences.h"
#include "engine/data/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Canvas.h"
#include "progression/deliveries/AllActiveAndFinishedDeliveriesWindow.h"
#include "progression/deliveries/ShowDeliveriesButton.h"
#include "progression/pets/Tamagotchi.h"

namespace dressup {

using core::DebugLog;
using core::FeatureItem;
using core::Game;
using engine::Color;
using engine::Ref;
using engine::Sprite;
using engine::SpriteRenderer;

ENGINE_COMPONENT(DollEditorManager);

DollEditorManager& Editor() {
    return *Game().dollEditorManager;
}

namespace {

constexpr std::string_view DELIVERED_ITEMS_KEY = "deliveredItems";
// Gives a width of 2.75 at an aspect of 0.5625 and grows in proportion: an aspect of 0.75 gives
// about 3.67.
constexpr float CONFETTI_WIDTH_PER_ASPECT = 2.75F / 0.5625F;

bool IsCovered() {
    return Game().openedWindow || Game().infoWindowHandler->IsShowing();
}

}  // namespace

DollEditorManager::DollEditorManager() : parts(std::make_unique<EditorParts>(*this)) {}

// Defined here because the unique_ptr can delete EditorParts only where its full type is known.
DollEditorManager::~DollEditorManager() = default;

void DollEditorManager::Configure(engine::Settings& settings) {
    parts->glitter.SetTemplate(settings.Get<engine::Template>("glitter"));
}

void DollEditorManager::OnBind() {
    BindScene(GetNode(), *Game().dollEditorInterface);
    parts->glitter.Bind(GetNode());
}

void DollEditorManager::OnCreate() {
    ConnectButtons();
    Init();
}

void DollEditorManager::ConnectButtons() {
    // The others have sounds of their own.
    for (const char* name : {"backButton", "colorPickButton", "sendDollToContestButton", "showDeliveriesButton"}) {
        Game().dollEditorInterface->Require<engine::Button>(name)->onClick.Subscribe(this, [] {
            if (!Game().Frozen()) Game().audioManager->PlayPop();
        });
    }
    // The handlers are member functions without arguments, so a further button needs just a row
    // here. Those with a pop sound have a second subscription from the loop above.
    const std::pair<std::string_view, void (DollEditorManager::*)()> handlers[] = {
        {"backButton", &DollEditorManager::OnBackClick},
        {"doneButton", &DollEditorManager::OnDoneClick},
        {"photoButton", &DollEditorManager::OnSaveClick},
        {"UndoButton", &DollEditorManager::OnUndoClick},
        {"colorPickButton", &DollEditorManager::OnColorPickButtonClick},
        {"sendDollToContestButton", &DollEditorManager::OnSendToContestClick},
        {"showDeliveriesButton", &DollEditorManager::OnShowDeliveriesButtonClick},
        {"buttonChangeCurrentEffect", &DollEditorManager::OnButtonChangeEffectClicked},
        {"renameBlock", &DollEditorManager::OnRenameBlockClick},
    };
    for (const auto& [name, handler] : handlers) {
        Game().dollEditorInterface->Require<engine::Button>(name)->onClick.Subscribe(this, handler);
    }
}

void DollEditorManager::OnEnable() {
    DebugLog::Log("The editor is shown");
    showDeliveriesButton->UpdateButton();
    // The pet's view is switched along with the editor, and only for a doll that has a pet;
    // OnDisable turns it off again.
    tamagotchi->SetActive(parts->record.HavePet());
}

void DollEditorManager::OnDisable() {
    DebugLog::Log("The editor is hidden");
    // Also runs while the scene is taken down, when the view may have gone first.
    if (tamagotchi) {
        tamagotchi->SetActive(false);
    }
}

void DollEditorManager::OnUpdate() {
    // The order matters: while a window covers the editor, the back key is not consumed here and
    // stays for others.
    if (!IsCovered() && engine::Input::ConsumeBack()) {
        OnBackClick();
    }
    parts->tabs.PollKeyboard();
    // The size is compared each frame to catch a resized or turned screen. Before Init has
    // finished, the parts that ResetWidth touches may not be ready.
    if (_initFinished && engine::Canvas::Size().x != canvasSizeDeltaX) {
        ResetWidth();
    }
    parts->sprites.UnloadReleased();
}

// Runs once from OnCreate, after the buttons are connected. The built-in items are added before
// any categories can be built, and _initFinished is set before the bundles are asked about, so
// whichever of Init and SetAllBundlesLoaded comes last starts InitCategories.
void DollEditorManager::Init() {
    if (Game().updateMaker) {
        Game().updateMaker->IsActive = false;
    }
    sendDollToContestButton->SetActive(Game().contestIsEnabled);
    parts->panels.SetUp();
    ResetWidth();
    parts->builder.AddBuiltInItems();

    const std::string delivered = engine::Preferences::GetString(DELIVERED_ITEMS_KEY);
    DebugLog::Log("deliveredItems [" + delivered + "]");
    // Dropping empty parts makes an empty preference an empty list; otherwise it would hold one
    // item with an empty name.
    DeliveredItems = engine::Split(delivered, '|', engine::EmptyParts::Drop);
    showDeliveriesButton->UpdateButton();

    doll->Init();
    _initFinished = true;
    if (allBundlesLoaded) {
        InitCategories();
    }
}

void DollEditorManager::ResetWidth() {
    // Stored first, so that OnUpdate sees no difference in the next frame and does not call this
    // again.
    canvasSizeDeltaX = engine::Canvas::Size().x;

    // Backgrounds are drawn for the widest screen, with their floor where the doll stands; a narrower one crops them.
    const engine::Rect view = Game().mainCamera->VisibleRect();
    if (const Sprite& picture = background->GetSprite()) {
        const engine::Vec2 size = picture.Bounds().Size();
        // The larger ratio fills the view both ways. For a view of 10 by 20 and a picture of 20 by
        // 25 the ratios are 0.5 and 0.8; with 0.8 the picture is 16 by 20 and loses 3 at each
        // side.
        const float scale = std::max(view.width / size.x, view.height / size.y);
        background->GetNode().SetLocalScale(scale);
        // Centred across, but aligned at the Max().y edge, so extra height is cropped at the
        // opposite edge alone. With that edge at 10 and a scaled height of 24, the position is 10
        // - 12 = -2.
        background->GetNode().SetPosition(engine::Vec2(view.Center().x, view.Max().y - scale * size.y / 2));
    }
    if (const auto confetti = finishGlitter->Get<engine::ParticleSystem>()) {
        engine::Vec3 shape = confetti->ShapeScale();
        shape.x = Game().mainCamera->Aspect() * CONFETTI_WIDTH_PER_ASPECT;
        confetti->SetShapeScale(shape);
    }

    categoryButtonsContainer->ResetMinScroll();
    featureButtonsContainer->ResetMinScroll();
    variationsButtonsContainer->ResetMinScroll();
    skinColorPickButtonsContainer->ResetMinScroll();
    colorPickTool->ResetMinScroll();
}

// The counterpart of the end of Init: if the editor is not ready yet, the flag is left for Init to
// find.
void DollEditorManager::SetAllBundlesLoaded() {
    allBundlesLoaded = true;
    if (_initFinished) {
        InitCategories();
    }
}

void DollEditorManager::InitCategories() {
    // Both starting paths may lead here more than once, and a second build would repeat the work
    // on tabs already set up.
    if (initCategoriesFinished) {
        return;
    }
    parts->builder.BuildCategories();
    parts->tabs.SetUp();
    initCategoriesFinished = true;
}

// The first in the order of the category's list; null when the category has nothing that can be
// picked.
FeatureItem* DollEditorManager::GetFirstAvailableItemInCategory(std::string_view category) const {
    const std::vector<FeatureItem*> items = GetFeatureItemsByCategory(category);
    const auto first = std::ranges::find_if(items, [this](const auto* item) { return IsItemAvailableToPick(item); });
    return first == items.end() ? nullptr : *first;
}

// Free and Premium items can be picked at once; the other kinds must be among the gotten items of
// the save. Null is not available.
bool DollEditorManager::IsItemAvailableToPick(const FeatureItem* item) const {
    using Access = core::FeatureItemAccessType;
    return item && (item->accessType == Access::Free || item->accessType == Access::Premium ||
                    engine::Holds(Game().saveData.gottenItems, item->name));
}

// A required category is met when its element exists and is shown. An unknown category, or one
// without requirements, passes.
bool DollEditorManager::CategoryAvailabilityCheck(std::string_view category) const {
    const core::FeatureCategory* record = GetFeatureCategory(category);
    return !record || std::ranges::all_of(record->requiredCategories, [this](const std::string& required) {
        const auto element = GetElementByCategory(required);
        return element && element->ActiveSelf();
    });
}

// Effects have no sprite of their own and use the icon from their loader. Other names are looked
// up as given and then with the item's first variation; an empty sprite means that neither was
// found.
Sprite DollEditorManager::GetSpriteByName(std::string_view name, bool bg, bool mini) {
    const std::string category = core::CategoryOf(name);
    if (category == Doll::CATEGORY_EFFECTS) {
        const auto effect = Game().dollEffectsLoader->GetDollEffectInfo(core::ItemIdOf(name));
        return effect ? effect->miniatureIcon : Sprite();
    }
    // Backgrounds are looked up as such by their category, even if the caller did not set the
    // flag.
    bg = bg || category == Doll::CATEGORY_BACKGROUND;
    if (Sprite sprite = parts->sprites.Find(name, bg, mini)) {
        return sprite;
    }
    // An item with variations need not have a picture of its own.
    const FeatureItem* item = GetFeatureItem(name);
    return item ? parts->sprites.Find(core::WithVariation(name, FirstVariation(*item)), bg, mini) : Sprite();
}

// The names are joined by the same sign at which Init splits them, so a name must not contain it.
void DollEditorManager::SaveDeliveredItems() const {
    engine::Preferences::SetString(DELIVERED_ITEMS_KEY, engine::Join(DeliveredItems, "|"));
    engine::Preferences::Save();
}

// The background belongs to the scene and not to the doll, so it is answered here before the doll
// is asked.
Ref<SpriteRenderer> DollEditorManager::GetElementByCategory(std::string_view category) const {
    return category == Doll::CATEGORY_BACKGROUND ? background : doll->GetElementByCategory(category);
}

// An effect is named from the record, as it has no element. For the rest, a missing or hidden
// element gives an empty name, so nothing worn counts as no picture.
std::string DollEditorManager::GetSpriteNameByCategory(std::string_view category) const {
    if (category == Doll::CATEGORY_EFFECTS) {
        return core::ItemName(category, parts->record.effectId);
    }
    const auto element = GetElementByCategory(category);
    return element && element->ActiveSelf() ? ShownName(element) : std::string();
}

// One shared tag is enough; an item without tags, or a time without event tags, gives false.
bool DollEditorManager::HasFeatureItemCurrentEventTag(const FeatureItem& item) const {
    const std::vector<std::string> wanted = CurrentEventTags();
    return std::ranges::find_first_of(item.tags, wanted) != item.tags.end();
}

bool DollEditorManager::HasAnyItemWithCurrentEventTag() const {
    return std::ranges::any_of(parts->record.features, [this](const core::DollFeature& worn) {
        // A worn id may carry a variation, while items are listed without one, so it is stripped
        // before the lookup. A worn feature whose item is not found is passed over.
        const FeatureItem* item = GetFeatureItem(worn.category, core::WithoutVariation(worn.id));
        return item && HasFeatureItemCurrentEventTag(*item);
    });
}

// White stands in for an index outside the list, also for a category with no parts to colour.
Color DollEditorManager::GetSelectedElementColor(std::string_view category, int index) const {
    const std::vector<Color> colors = GetElementColors(category);
    return index >= 0 && index < std::ssize(colors) ? colors[index] : Color::WHITE;
}

// To be called before the change, as SetSkinColor does; the button appears because there is now
// something to go back to.
void DollEditorManager::UpdateUndoDollData() {
    parts->undo.Remember();
    UndoButton->SetActive(true);
}

// Like UpdateUndoDollData, but it takes the state that was staged earlier, for changes that have
// already begun to show.
void DollEditorManager::SetUndoDollDataToTemp() {
    parts->undo.RememberStaged();
    UndoButton->SetActive(true);
}

void DollEditorManager::ShowEventRewardItemsIfRequired() {
    // The queue is handed over by move, so the window owns it; with nothing unseen, no window
    // opens.
    if (EventRewardQueue queue = UnseenRewards(*this); !queue.empty()) {
        Game().eventRewardWindow->Show(std::move(queue));
    }
}

void DollEditorManager::OnSendToContestClick() {
    if (Game().Frozen()) {
        return;
    }
    // The window must know the doll's place before it is shown.
    Game().sendDollToContestWindow->DollPlace = GetDollPlace();
    Game().sendDollToContestWindow->Show();
}

void DollEditorManager::OnElementClick(std::string_view elementName, bool playPop) {
    DebugLog::LogFormat("OnElementClick: {0}", elementName);
    // A name without an underscore has no category to lead to. The covering check keeps a click
    // meant for a window from reaching the doll behind it.
    if (!engine::Contains(elementName, "_") || Game().Frozen() || IsCovered()) {
        return;
    }
    // The name may be that of a picture which is about to be replaced.
    const std::string category = core::CategoryOf(elementName);
    if (playPop) {
        Game().audioManager->PlayPop();
    }
    // The same click means two things: with a tool open it paints the clicked category, otherwise
    // it leads to that category's tab.
    if (parts->panels.IsToolOpen()) {
        parts->panels.Paint(category);
    } else {
        parts->tabs.GoTo(category);
    }
}

void DollEditorManager::ShowItemInList(const FeatureItem* item) {
    if (!item) {
        return;
    }
    DebugLog::Log("ShowItemInList: " + item->name);
    if (engine::Contains(item->name, "_")) {
        Game().audioManager->PlayPop();
        parts->tabs.GoTo(*item);
    }
}

// Does nothing when the category has no button in the strip.
void DollEditorManager::SelectCategoryButton(std::string_view category) {
    if (const auto button = categoryButtonsContainer->GetbuttonByName(core::CategoryButtonName(category))) {
        button->Select();
    }
}

Ref<FeatureItemButton> DollEditorManager::GetFeatureButtonByName(std::string_view name) const {
    for (const auto& tile : featureButtonsContainer->GetButtons()) {
        // A tile may be named after the item or after one of its pictures, so either match will
        // do; the first one found is returned, or an empty Ref.
        if (tile->ButtonName() == name || core::IsPictureOf(tile->ButtonName(), name)) {
            return tile.As<FeatureItemButton>();
        }
    }
    return {};
}

void DollEditorManager::OnShowDeliveriesButtonClick() {
    if (Game().Frozen()) {
        return;
    }
    Game().allActiveAndFinishedDevliveriesWindow->Show();
}

void DollEditorManager::OnButtonChangeEffectClicked() {
    if (Game().Frozen()) {
        return;
    }
    // Without a next effect the click does nothing and stays silent. The record is changed first,
    // so that the panels follow the new effect.
    if (const auto next = dollEffectsManager->GetNextEffectId(parts->record.effectId, true)) {
        dollEffectsManager->ChangeEffect(parts->record, *next);
        parts->panels.FollowEffectChange();
        Game().audioManager->PlayMagicSpell();
    }
}

}  // namespace dressup
