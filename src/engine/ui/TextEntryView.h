#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Text;

// Shows the open TextEntry, whoever opened it. Its layout has a "panel", shown only meanwhile, which holds the texts
// "text" and "placeholder", a "caret", a "selection" and the buttons "doneButton" and "cancelButton".
class TextEntryView final : public Component {
private:
    void OnBind() override;
    void OnCreate() override;
    void OnLayout() override;

    Ref<Node> panel;
    Ref<Text> text;
    Ref<Text> placeholder;
    Ref<Node> caret;
    Ref<Node> selection;
};

}  // namespace engine
