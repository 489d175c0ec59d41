/*
 * Builds a row for each well-formed entry in the list of languages and keeps the chosen one in the
 * bar, with the others in a list that opens and closes. _init makes the rows, sizes the scroll
 * area and then places the rows by id. From then on a click on a row goes through its OnClick to
 * OnOptionClick, which changes the language and toggles the list. The flag maximized holds whether
 * the list is open, and ShowOptions is the one method that writes it.
 */
#include "core/localization/SelectLanguageBar.h"

#include "core/configuration/GameConfigurator.h"
#include "core/controls/ScrollableArea.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/SelectBarItem.h"
#include "core/windows/BaseWindow.h"
#include "engine/data/Log.h"
#include "engine/data/Strings.h"
#include "engine/scene/Settings.h"

namespace core {
namespace {

// The layout is drawn to these measures.
constexpr float ROW_HEIGHT = 85;
constexpr int SLIDER_START = 183;
constexpr float VISIBLE_HEIGHT = 374;
constexpr float MIN_SCROLL = 197;
constexpr float HEIGHT_WITHOUT_SCROLLING = 264;

}  // namespace

ENGINE_COMPONENT(SelectLanguageBar);

void SelectLanguageBar::Configure(engine::Settings& settings) {
    settings.Read("row", row);
}

void SelectLanguageBar::OnBind() {
    selectedItemContainer = Require("selectedItemContainer");
    optionsContainer = Require("optionsContainer");
    clickToCloseOptionsObject = Require("clickToCloseOptionsObject");
    scrollableArea = Require<ScrollableArea>("scrollableArea");
}

void SelectLanguageBar::_init() {
    for (const char* button : {"showOptionsButton", "clickToCloseOptionsObject"}) {
        Require<engine::Button>(button)->onClick.Subscribe(this, &SelectLanguageBar::OnShowOptionsButtonClick);
    }
    for (const std::string& entry : LocalizationManager::GetLanguageList()) {
        // An entry such as "en_English" gives the id "en" and the name "English"; one that does
        // not split into exactly two parts gets no row.
        if (const auto parts = engine::Split(entry, '_'); parts.size() == 2) {
            AddRow(parts[0], parts[1]);
        }
    }
    // Needs the rows in place, because their number sets how far the list scrolls.
    FitScrollArea();
    const std::string& current = LocalizationManager::CurrentLanguage();
    SelectId(current.empty() ? std::string(LocalizationManager::defaultLanguage) : current);
    ShowOptions(false);
}

void SelectLanguageBar::AddRow(const std::string& id, const std::string& name) {
    const auto item = row.Instantiate<SelectBarItem>(&scrollableArea->GetNode());
    item->GetNode().SetName(id);
    item->SetId(id);
    // A locale's name is the English one, which the system uses. A child looks for the language's own.
    item->SetText(LocalizationManager::GetTextByKey("key.language_" + id, name));
    item->SetTextColor(Game().configurator->configuration.baseTextColor);
    engine::Log("Init SelectBarItem GetLanguageFlag " + id);
    item->SetSprite(LocalizationManager::GetLanguageFlag(id));
    item->OnClick = [this](const std::string& picked) { OnOptionClick(picked); };
    items.push_back(item);
}

void SelectLanguageBar::FitScrollArea() {
    scrollableArea->Init();
    scrollableArea->ActivateSlider(true, SLIDER_START);
    scrollableArea->SetVisibleAreaHeight(VISIBLE_HEIGHT);
    scrollableArea->SetMinScroll(MIN_SCROLL);
    // Ten rows give 10 * 85 - 264 = 586; the count includes the row shown in the bar.
    scrollableArea->SetMaxScroll(static_cast<float>(items.size()) * ROW_HEIGHT - HEIGHT_WITHOUT_SCROLLING);
    scrollableArea->UpdateSlider();
}

// Places every row again in the order of items, so the list has no gap: with the second of three
// picked, the others lie at 0 and -85. An id that no row has leaves them all in the list.
void SelectLanguageBar::SelectId(const std::string& id) {
    float listedY = 0;
    for (const auto& item : items) {
        engine::Node& node = item->GetNode();
        if (item->GetId() == id) {
            node.SetParent(selectedItemContainer);
            node.SetAnchoredPosition({0, 0});
        } else {
            node.SetParent(&scrollableArea->GetNode());
            node.SetAnchoredPosition({0, listedY});
            listedY -= ROW_HEIGHT;
        }
    }
}

void SelectLanguageBar::OnOptionClick(const std::string& id) {
    engine::Log("We selected language: " + id);
    // Picking the current language only toggles the list.
    if (id != LocalizationManager::CurrentLanguage()) {
        SelectId(id);
        LocalizationManager::ChangeLanguage(id);
    }
    OnShowOptionsButtonClick();
}

void SelectLanguageBar::OnShowOptionsButtonClick() {
    BaseWindow::PlayClickSoundMethod();
    // Still closed here means about to open, so the list starts from its beginning.
    if (!maximized) {
        scrollableArea->ScrollToStart();
    }
    ShowOptions(!maximized);
}

void SelectLanguageBar::ShowOptions(bool shown) {
    maximized = shown;
    // OnDisable calls this too, so the nodes are checked, while maximized is set either way.
    if (optionsContainer && clickToCloseOptionsObject) {
        optionsContainer->SetActive(shown);
        clickToCloseOptionsObject->SetActive(shown);
    }
}

}  // namespace core
