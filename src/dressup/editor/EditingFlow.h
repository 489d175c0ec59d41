#pragma once

#include <string>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"

namespace core {
struct DollData;
}  // namespace core

namespace dressup {

class DollEditorManager;
class DollPlace;
struct DollScreenshot;
struct EditorParts;

// A doll's visit to the editor, from opening her to keeping or dropping the changes. The stored doll is touched only
// by done, and by the forced save that makes a new pet final.
class EditingFlow {
public:
    EditingFlow(DollEditorManager& editor, EditorParts& parts) : editor(editor), parts(parts) {}

    void Load(engine::Ref<DollPlace> place, const core::DollData* source, bool newDoll, bool onScreen);
    void Undo();
    void Done();
    void Back();
    void ForcedSave();
    void CompleteClose();
    // Her preview as done would take it, drawn while the editor is closed and left closed. The record stays untouched.
    DollScreenshot Portray(const core::DollData& stored);

    engine::Ref<DollPlace> Place() const { return _dollPlace; }

private:
    void BeginVisit();
    void ShowLook();
    void GiveDefaultPet();
    void ArrangeRoom();

    // True when it dealt with the press, or the press is to be ignored.
    bool InterceptExit();
    void AskToSave();
    void Discard();
    void StoreInPlace();
    engine::Routine PlayCheckMark();
    void ReturnToCabinet();

    DollEditorManager& editor;
    EditorParts& parts;
    engine::Ref<DollPlace> _dollPlace;
    bool _newDoll = false;  // Not stored yet.
};

}  // namespace dressup
