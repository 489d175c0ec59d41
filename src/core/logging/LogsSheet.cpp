/*
 * Makes a text scrollable and refits the scroll range to the text's height on each update.
 */
#include "core/logging/LogsSheet.h"

#include "core/controls/ScrollableArea.h"
#include "engine/ui/Text.h"

namespace core {
namespace {

constexpr float VISIBLE_HEIGHT = 800;

}  // namespace

ENGINE_COMPONENT(LogsSheet);

void LogsSheet::OnBind() {
    scrollableArea = Require<ScrollableArea>("content");
    text = Require<engine::Text>("text");
}

void LogsSheet::OnStart() {
    scrollableArea->Init();
    scrollableArea->SetMinScroll(0);
    scrollableArea->SetMaxScroll(0);
    scrollableArea->CheckScrollInBounds();
}

void LogsSheet::OnUpdate() {
    // A text 1200 high can scroll by 1200 - 800 = 400.
    scrollableArea->SetMaxScroll(text->PreferredHeight() - VISIBLE_HEIGHT);
}

}  // namespace core
