#pragma once

#include <string>

#include "core/utility/Initializable.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace core {

// Keeps the Text on its node in the current language. Without a key, what the text shows at first is its key.
// "%PLATFORM%" in a key stands for the build's platform.
//
// Layout: "key".
class LocalizableText : public Initializable {
public:
    std::string key;
    bool Added = false;  // Whether the localisation manager has it in its care.

    const std::string& GetKey() const { return key; }
    // Shows the text of another key, now and after every language change.
    void SetKey(std::string value);

    std::string GetText() const;
    virtual void SetText(const std::string& value);
    virtual void SetFont(const engine::Font& font);

protected:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void OnCreate() override;
    void OnDestroy() override;
    void _init() override;

    engine::Ref<engine::Text> text;
};

// For long texts in fonts whose lines sit too far apart.
//
// Layout: "key", "patrickHandLineSpacing", "kosugiMaruLineSpacing".
class LocalizableTextWithChangeableLineSpacing final : public LocalizableText {
public:
    void SetText(const std::string& value) override;
    void SetFont(const engine::Font& font) override;

private:
    void Configure(engine::Settings& settings) override;
    void FitLineSpacing(const std::string& fontName);

    float patrickHandLineSpacing = 0.55F;
    float kosugiMaruLineSpacing = 0.95F;
};

}  // namespace core
