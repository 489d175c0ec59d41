#pragma once

#include "core/records/DollData.h"
#include "dressup/catalogue/CatalogueBuilder.h"
#include "dressup/catalogue/NewItemMarks.h"
#include "dressup/catalogue/SpriteLookup.h"
#include "dressup/editor/Colouring.h"
#include "dressup/editor/DollCare.h"
#include "dressup/editor/DollEditorManager.h"
#include "dressup/editor/Dresser.h"
#include "dressup/editor/EditingFlow.h"
#include "dressup/editor/EditorPanels.h"
#include "dressup/editor/EditorTabs.h"
#include "dressup/editor/ElementView.h"
#include "dressup/editor/Glitter.h"
#include "dressup/editor/Photographer.h"
#include "dressup/editor/UndoSlot.h"

namespace dressup {

// The working copy of the doll, and the collaborators among which the editor shares its work. Private to this folder.
struct EditorParts {
    explicit EditorParts(DollEditorManager& editor) : editor(editor) {}

    DollEditorManager& editor;
    core::DollData record;
    // While a stored doll is drawn with the editor closed, only her look changes: nothing counts as a tap, and nothing
    // is paid, counted, marked as seen or played.
    bool portraying = false;

    SpriteLookup sprites;
    CatalogueBuilder builder{editor, sprites};
    NewItemMarks newItems{editor};

    Colouring colouring{editor};
    Glitter glitter{editor};
    ElementView elements{editor, colouring, glitter};
    Dresser dresser{editor, *this};

    UndoSlot undo{record};
    EditingFlow flow{editor, *this};
    Photographer photographer{editor};
    DollCare care{editor};
    EditorTabs tabs{editor};
    EditorPanels panels{editor};
};

}  // namespace dressup
