/*
 * Loads the settings of the running build and hands them out. Configure runs as the component
 * takes its layout values, fills the server's address into the parsed file and reads the result
 * into the shared settings object. BuildSettings reaches that object through the game's builder,
 * so it can be called only after a settings file has been read.
 */
#include "core/configuration/PackageBuilder.h"

#include "ads/mediation/AdProviderKeysConfig.h"
#include "core/game/GManager.h"
#include "engine/assets/Resources.h"
#include "engine/data/Strings.h"
#include "engine/scene/Settings.h"

namespace core {
namespace {

// The address is put in after parsing, so that no character of it needs escaping.
engine::Json WithServerBase(const engine::Json& settings, std::string_view base) {
    // The loop reads the original while it writes to the copy. Only strings at the top level are
    // filled, as nested objects and arrays are not entered.
    engine::Json filled = settings;
    for (const auto& [key, value] : settings.Members()) {
        if (value.IsString()) {
            filled.Set(key, engine::ReplaceAll(value.AsString(), "{{base}}", base));
        }
    }
    return filled;
}

}  // namespace

ENGINE_COMPONENT(PackageBuilder);

void PackageBuilder::Configure(engine::Settings& values) {
    const auto file = values.Get<std::string>("settings");
    // Without the file the settings stay null, and the failure shows only when BuildSettings is
    // called.
    if (engine::Resources::Exists(file)) {
        engine::ReadInto(WithServerBase(engine::Resources::ReadJson(file), serverBase), settings);
    }
}

const ApplicationSettingsObject& BuildSettings() {
    const auto& settings = Game().builder->settings;
    if (!settings) {
        throw std::runtime_error("No settings found for current platform");
    }
    return *settings;
}

}  // namespace core
