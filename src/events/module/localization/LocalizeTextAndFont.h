#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "events/module/localization/ILocalizeComponent.h"

namespace engine {
class Text;
}

namespace events {

// Translates the text on its node. What the layout wrote there is the key, which shows in red while it has no
// translation.
class LocalizeTextAndFont final : public engine::Component, public ILocalizeComponent {
public:
    void InitKey(const TranslationTable& english) override;
    void OnLocalize(const TranslationTable& table, const engine::Font& font) override;

private:
    void OnBind() override;

    engine::Ref<engine::Text> label;
    std::optional<std::string> key;
};

}  // namespace events
