/*
 * Reads the table of screen positions from its JSON file, parsing it anew at each call.
 */
#include "core/configuration/PositionsSettings.h"

#include "engine/assets/Resources.h"
#include "engine/data/Record.h"

namespace core {

PositionsSettings LoadPositionsSettings() {
    return engine::ReadAs<PositionsSettings>(engine::Resources::ReadJson("settings/positions.json"));
}

}  // namespace core
