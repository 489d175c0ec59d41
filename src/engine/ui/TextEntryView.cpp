/*
 * Mirrors the current text entry in the panel once a frame and hides the panel when there is none.
 * The buttons finish or cancel whichever entry is current at the click, so the view keeps no entry
 * of its own.
 */
#include "engine/ui/TextEntryView.h"

#include "engine/async/Time.h"
#include "engine/input/TextEntry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_COMPONENT(TextEntryView);

namespace {

constexpr int BLINK_FRAMES = 32;
constexpr float SELECTION_MARGIN = 10;

}  // namespace

void TextEntryView::OnBind() {
    panel = Require("panel");
    text = Require<Text>("text");
    placeholder = Require<Text>("placeholder");
    caret = Require("caret");
    selection = Require("selection");
}

void TextEntryView::OnCreate() {
    Require<Button>("doneButton")->onClick.Subscribe(this, [] {
        if (const auto entry = TextEntry::Current()) entry->Finish();
    });
    Require<Button>("cancelButton")->onClick.Subscribe(this, [] {
        if (const auto entry = TextEntry::Current()) entry->Cancel();
    });
}

void TextEntryView::OnLayout() {
    const auto entry = TextEntry::Current();
    panel->SetActive(entry != nullptr);
    if (!entry) return;

    text->SetText(entry->Text());
    placeholder->SetText(entry->Placeholder());
    placeholder->SetActive(entry->Text().empty());

    // Asked for after SetText, so that the caret follows the new text in the same frame.
    const Vec2 end = text->EndPosition();
    caret->SetPosition(text->GetNode().LocalToWorld(end));
    // Shown for 32 frames, then hidden for 32.
    caret->SetActive(!entry->IsSelected() && Time::Frame() / BLINK_FRAMES % 2 == 0);
    // An end at 90 makes the selection 200 wide: 90 and the margin of 10, doubled.
    selection->SetActive(entry->IsSelected());
    // The text is centred, so it reaches as far to the left as to the right.
    selection->SetSize({2 * (end.x + SELECTION_MARGIN), selection->Size().y});
}

}  // namespace engine
