/*
 * Turns one choice of item into a change on the doll: a picture on a scene element, an entry in
 * her record, and neighbouring categories cleared or filled to match. Control runs from Select
 * through Dress to ChangeEffect, TakeOff or PutOn, and PutOn ends in Finish, which writes the
 * record. Several steps call Select again, so one tap can set off a chain, which the list of
 * categories in progress keeps from looping. The flag tapped marks a choice that gets sounds and
 * buttons, recorded lets Finish write the entry, and parts.portraying silences a dressing done for
 * a preview.
 */
#include "dressup/editor/Dresser.h"
#include "dressup/controls/SelectButtonsContainer.h"

#include <algorithm>

#include "contests/challenges/DailyChallengesManager.h"
#include "contests/effects/DollEffectsManager.h"
#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/ItemNames.h"
#include "dressup/doll/Doll.h"
#include "dressup/editor/DollEditorManager.h"
#include "dressup/editor/DoneButtonContainer.h"
#include "dressup/editor/EditorParts.h"
#include "engine/data/Lists.h"
#include "engine/data/Log.h"
#include "engine/data/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/deliveries/ShowDeliveriesButton.h"
#include "progression/diary/DiaryTasksManager.h"

namespace dressup {

using core::DebugLog;
using core::FeatureCategory;
using core::FeatureItem;
using core::Game;

namespace {

// The id for wearing nothing: Dress sends it to TakeOff, while for effects ChangeEffect decides
// whether it is a real change.
constexpr std::string_view NONE = "none";

}  // namespace

// Entry point and guard against endless recursion. If A requires B and B requires A, selecting A
// starts B, B finds A still bare and selects it, and that inner call returns at once because A is
// on the list. Nested calls push and pop in stack order, so pop_back removes the entry that this
// call added.
void Dresser::Select(const std::string& category, const std::string& id, bool tapped, bool recorded) {
    if (engine::Holds(resolving, category)) {
        return;
    }
    resolving.push_back(category);
    engine::Guarded([&] { Dress(category, id, tapped, recorded); });
    resolving.pop_back();
}

void Dresser::Dress(const std::string& category, const std::string& id, bool tapped, bool recorded) {
    // A preview is dressed through this same path, so clearing the flag here switches off the
    // tap-only sounds, buttons and diary calls further down in one place.
    tapped = tapped && !parts.portraying;
    DebugLog::LogFormat("Select Item {0} {1} selectButton = {2}", category, id, tapped);
    // Stands ahead of the first change, effects included; any later and it would meet a
    // half-changed doll.
    parts.undo.Remember();
    if (category == Doll::CATEGORY_EFFECTS) {
        ChangeEffect(id);
        return;
    }

    Choice choice{category, core::VariationOf(id), tapped, recorded, editor.GetElementByCategory(category)};
    if (!choice.variation.empty()) {
        DebugLog::Log("variation: " + choice.variation);
    }
    if (!choice.element) {
        return;
    }
    const FeatureItem* item = editor.GetFeatureItem(category, core::WithoutVariation(id));
    if (item) {
        // An id without a variation gets the item's first one, so that the picture name and the
        // recorded id built later agree on it.
        if (choice.variation.empty()) {
            choice.variation = FirstVariation(*item);
        }
        // Comes before the early return, so tapping an item she already wears still takes it off
        // the delivered list and offers its colours.
        Notice(*item, choice);
        if (ShownName(choice.element) == item->name) {
            return;
        }
    }
    if (const auto hint = choice.element->GetNode().FindChild("FlickeringPhantom")) {
        hint->SetActive(false);
    }

    if (id == NONE) {
        TakeOff(choice);
    } else if (item) {
        const FeatureCategory* rules = editor.GetFeatureCategory(category);
        DebugLog::LogFormat("!!!featureCategory {0} exists {1}", category, engine::FlagText(static_cast<bool>(rules)));
        // Without rules for the category nothing is shown or recorded.
        if (rules) {
            PutOn(*item, *rules, choice);
        }
    }
}

// An unchanged effect is handed over again under its present id rather than skipped, so the
// manager is called and the colour button is hidden in either case.
void Dresser::ChangeEffect(const std::string& id) {
    // Opening the category selects "none" by itself, also for an effect whose bundle has not come. That is no change.
    const bool unchanged =
        id == NONE && (Record().effectId.empty() || editor.featureButtonsContainer->IsSelectingItself());
    editor.dollEffectsManager->ChangeEffect(Record(), unchanged ? Record().effectId : id);
    editor.ShowColorPickButton(false);
}

void Dresser::Notice(const FeatureItem& item, const Choice& choice) {
    if (parts.portraying) {
        return;
    }
    // The erase returns how many entries went, so the button is updated and the list saved just
    // for an item that was on it. This does not depend on a tap: an item brought along by another
    // one leaves the list too.
    if (std::erase(editor.DeliveredItems, item.name) > 0) {
        editor.showDeliveriesButton->UpdateButton();
        editor.SaveDeliveredItems();
    }
    if (choice.tapped) {
        parts.panels.OfferColours(item);
        Game().diaryTasksManager->OnFeatureItemApply(Record(), item, choice.variation);
    }
}

void Dresser::TakeOff(const Choice& choice) {
    // Has to be read before the picture is cleared below, as both the sound and the undo button
    // depend on it.
    const bool wasWorn = static_cast<bool>(choice.element->GetSprite());
    if (choice.tapped && wasWorn) {
        Game().audioManager->PlayUndressSound();
    }
    // With recorded false the category's own entry in the record stays and just its picture goes.
    if (choice.recorded) {
        Empty(choice.category);
    } else {
        editor.ChangeSprite2(*choice.element, {});
    }
    if (const FeatureCategory* category = editor.GetFeatureCategory(choice.category)) {
        for (const std::string& owned : category->ownedCategories) {
            Empty(owned);
        }
        // The owners must forget what was worn here, or RestoreOwned would bring it back when the
        // owner is next put on. For a category x the text passed is "x_".
        for (const FeatureItem* owner : WornOwners(*category)) {
            Record().RemoveAdditionFromName(owner->name, choice.category + "_");
        }
    }
    if (choice.recorded && wasWorn) {
        editor.UndoButton->SetActive(true);
    }
    if (choice.tapped) {
        editor.ShowColorPickButton(false);
    }
}

// The order matters. Conflicts go first, so that a category they leave bare can be filled again.
// Required items come before TellOwners, which finds owners by their shown pictures: clothes
// tapped on a doll without a pet first bring the pet, and the pet then remembers the clothes.
// Finish comes last and writes the entry once the look is complete.
void Dresser::PutOn(const FeatureItem& item, const FeatureCategory& category, const Choice& choice) {
    RemoveIncompatible(item, category);
    AddRequired(item, category);
    DebugLog::LogFormat("Item {0}  fi.сomplementaryFeatureItems.Count {1}", item.name,
                        item.complementaryFeatureItems.size());
    Show(item, category, choice);

    // Restored and complementary items arrive with tapped false and skip this. The first are in
    // the owner's list already, and AddComplementary notes the second itself.
    if (choice.tapped) {
        TellOwners(category, core::WithVariation(item.name, choice.variation));
    }
    RestoreOwned(item, category, choice.recorded);
    if (choice.tapped) {
        AddComplementary(item);
    }
    Finish(item, choice);
}

void Dresser::Show(const FeatureItem& item, const FeatureCategory& category, const Choice& choice) {
    engine::SpriteRenderer& element = *choice.element;
    const std::string pictureName = core::WithVariation(item.name, choice.variation);
    parts.colouring.ColourElement(element, item, category, pictureName);
    // The offset is set as an absolute local position, so offsets of earlier items do not add up.
    // The background is left where it is.
    if (choice.element != editor.background) {
        element.GetNode().SetLocalPosition(engine::Vec2(item.offsetX, item.offsetY));
    }
    editor.ChangeSprite2(element, pictureName);

    // What a missing picture hid could never be uncovered.
    if (element.GetSprite()) {
        // An item's own set replaces that of its category; the two are not merged.
        const bool hidesOwnParts = item.hidingBodyParts != core::HidingBodyPart::None;
        parts.elements.HideBodyParts(item.name, hidesOwnParts ? item.hidingBodyParts : category.hidingBodyParts);
    }
    parts.elements.ShowLayers(element, item);
}

void Dresser::Finish(const FeatureItem& item, const Choice& choice) {
    if (!parts.portraying) {
        Game().dailyChallengesManager->OnClothePutOn(item.name);
    }
    // WelcomePet is the last operand, so it is called just for a pet body and not during a
    // preview.
    const bool newPet =
        !parts.portraying && choice.category == core::Configuration().petBodyCategory && parts.care.WelcomePet(item);

    if (choice.recorded) {
        if (choice.tapped) {
            DebugLog::Log("SHOOOOOOOOOOOW UndoButton!");
            editor.UndoButton->SetActive(true);
        }
        // The record keeps the id with its variation, while the picture carries the name with its
        // variation. Readers such as ShowLook look the entry up by id.
        Record().SetValueToCategory(choice.category, core::WithVariation(item.id, choice.variation));
    }
    // Follows the record update, so that a forced save of a recorded choice contains the new pet.
    if (newPet) {
        if (choice.tapped) {
            editor.ForcedDollSave();
        }
        editor.CheckPetNotifications();
        editor.CheckPetCategoriesAvailability();
    }
    if (choice.tapped) {
        const bool suitsEvent = editor.HasFeatureItemCurrentEventTag(item);
        editor.doneButtonContainer->PlayClickOnMeAnimation(suitsEvent);
        if (suitsEvent) {
            Game().audioManager->PlayCurrentEventMarkerSound();
        }
    }
}

// The operator |= calls Empty for each entry even after one has returned true, where a
// short-circuiting || would leave the rest on. However many items go, the sound plays once.
void Dresser::RemoveIncompatible(const FeatureItem& item, const FeatureCategory& category) {
    bool removed = false;
    for (const std::string& other : category.incompatibleCategories) {
        removed |= Empty(other);
    }
    for (const std::string& name : category.incompatibleItems) {
        const std::string other = Catalogue::GetCategoryFromName(name);
        // A listed item clears its category just when it is the one shown; another item there may
        // stay.
        if (core::IsPictureOf(ShownName(editor.GetElementByCategory(other)), name)) {
            removed |= Empty(other);
        }
    }
    for (const std::string& other : item.incompatibleCategories) {
        removed |= Empty(other);
    }
    if (removed && !parts.portraying) {
        Game().audioManager->PlayUndressSound();
    }
}

void Dresser::AddRequired(const FeatureItem& item, const FeatureCategory& category) {
    DebugLog::LogFormat("Item {0}  requiredCategories.Count {1}", item.name, category.requiredCategories.size());
    if (!category.requiredCategories.empty()) {
        DebugLog::Log("featureCategory.requiredCategories.Count > 0");
    }
    for (const std::string& required : category.requiredCategories) {
        DebugLog::Log("requiredCategory " + required);
        // A category counts as missing when both record and picture are empty. An entry that is
        // not drawn yet must not be replaced by the first available item.
        if (!Record().GetValueByCategory(required).empty() || !IsBare(required)) {
            continue;
        }
        DebugLog::Log("requiredCategory yes 1");
        if (const FeatureItem* first = editor.GetFirstAvailableItemInCategory(required)) {
            DebugLog::Log("requiredCategory yes 2");
            // With tapped true the required item goes through TellOwners as well, so its own
            // owners remember it.
            Select(required, core::WithVariation(first->id, FirstVariation(*first)), true, true);
        }
    }
}

void Dresser::TellOwners(const FeatureCategory& category, const std::string& pictureName) {
    if (!category.requiredCategories.empty()) {
        DebugLog::LogFormat("requiredCategories {0}", category.requiredCategories.size());
    }
    for (const FeatureItem* owner : WornOwners(category)) {
        Record().SetAdditionToName(owner->name, pictureName);
        DebugLog::LogFormat("_dollPlace.DollData.SetAdditionToName {0}, {1}", owner->name, pictureName);
        DebugLog::LogFormat("total additions {0}, [{1}]", owner->name,
                            engine::Join(Record().GetAdditionsByName(owner->name), ","));
    }
}

// Swaps the belongings of one owner for those of another. Say the new pet remembers hat_1 while
// hat_2 is on show: hat_2 is not in the list and is taken off, which leaves its category bare, and
// the second loop then selects hat_1. A remembered item already on show is left alone by both
// loops.
void Dresser::RestoreOwned(const FeatureItem& item, const FeatureCategory& category, bool recorded) {
    if (category.ownedCategories.empty()) {
        return;
    }
    DebugLog::Log("There are owned categories");
    // A local vector, because the Select calls below can change the record's additions during the
    // loop.
    const std::vector<std::string> additions = Record().GetAdditionsByName(item.name);
    DebugLog::LogFormat("Owned list {0} {1}", item.name, engine::Join(additions, ","));

    for (const std::string& owned : category.ownedCategories) {
        const auto element = editor.GetElementByCategory(owned);
        const std::string shown = ShownName(element);
        if (shown.empty() || engine::Holds(additions, shown)) {
            continue;
        }
        if (recorded) {
            Empty(owned);
        } else {
            editor.ChangeSprite2(*element, {});
        }
    }
    for (const std::string& addition : additions) {
        DebugLog::Log("addition " + addition);
        if (const std::string owned = Catalogue::GetCategoryFromName(addition); IsBare(owned)) {
            DebugLog::Log("addition yes");
            Select(owned, Catalogue::GetFeatureNameFromName(addition), false, true);
        }
    }
}

// Fills bare categories and so does not replace what she wears. A piece is remembered under this
// item just when it was selected here.
void Dresser::AddComplementary(const FeatureItem& item) {
    if (!item.complementaryFeatureItems.empty()) {
        DebugLog::Log("fi.сomplementaryFeatureItems?.Count > 0");
    }
    for (const std::string& name : item.complementaryFeatureItems) {
        DebugLog::Log("complementaryItem " + name);
        if (const std::string category = Catalogue::GetCategoryFromName(name); IsBare(category)) {
            DebugLog::Log("complementaryItem yes");
            Select(category, Catalogue::GetFeatureNameFromName(name), false, true);
            Record().SetAdditionToName(item.name, name);
        }
    }
}

// Clears the picture even when the record has no entry, but then returns false, so
// RemoveIncompatible plays no sound for it.
bool Dresser::Empty(const std::string& category) {
    const auto element = editor.GetElementByCategory(category);
    if (!element) {
        return false;
    }
    editor.ChangeSprite2(*element, {});
    if (Record().GetValueByCategory(category).empty()) {
        return false;
    }
    Record().SetValueToCategory(category, {});
    return true;
}

// A category without an element is not bare, which keeps callers from trying to fill it.
bool Dresser::IsBare(const std::string& category) const {
    const auto element = editor.GetElementByCategory(category);
    return element && !element->GetSprite();
}

// Finds owners through the pictures on show rather than the record. A required category gives one
// when its shown item is known and the category owns others; the pointers stay the editor's.
std::vector<const FeatureItem*> Dresser::WornOwners(const FeatureCategory& category) const {
    std::vector<const FeatureItem*> owners;
    for (const std::string& id : category.requiredCategories) {
        const FeatureCategory* required = editor.GetFeatureCategory(id);
        const std::string shown = ShownName(editor.GetElementByCategory(id));
        const FeatureItem* owner = shown.empty() ? nullptr : editor.GetFeatureItem(core::WithoutVariation(shown));
        if (owner && required && !required->ownedCategories.empty()) {
            owners.push_back(owner);
        }
    }
    return owners;
}

core::DollData& Dresser::Record() const {
    return editor.DollDataEditingRightNow();
}

}  // namespace dressup
