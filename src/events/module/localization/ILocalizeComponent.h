#pragma once

#include <map>
#include <string>

namespace engine {
class Font;
}

namespace events {

// The texts of one language, by key.
using TranslationTable = std::map<std::string, std::string>;

class ILocalizeComponent {
public:
    virtual ~ILocalizeComponent() = default;

    // Finds the component's key from the English text that it shows.
    virtual void InitKey(const TranslationTable& english) = 0;
    virtual void OnLocalize(const TranslationTable& table, const engine::Font& font) = 0;
};

}  // namespace events
