#pragma once

#include <functional>
#include <string>

#include "core/web/WebTypes.h"
#include "engine/async/Routine.h"

namespace engine {
class Texture;
}  // namespace engine

namespace core {

// Fetches the server's texts and languages. Without them the game speaks its built-in ones.
class LocaleLoader final : public engine::Object {
public:
    engine::Routine LoadLocales();

    // For servers of the older kind, with one document and one flag to each language.
    void ParseLocaleJson(const FinishedRequest& finished);
    static void LoadLocaleError(const FinishedRequest& failed);
    static std::function<void(const engine::Texture&)> OnFlagPictureLoaded(std::string language);
    static void OnFlagLoaded(const engine::Texture& /*picture*/) {}

private:
    int loadedLocalesNumber = 0;
};

}  // namespace core
