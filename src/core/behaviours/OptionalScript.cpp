/*
 * Reads the script's name; derived classes with their own Configure call this one too.
 */
#include "core/behaviours/OptionalScript.h"

#include "engine/scene/Settings.h"

namespace core {

ENGINE_COMPONENT(OptionalScript);

void OptionalScript::Configure(engine::Settings& settings) {
    settings.Read("optionalScriptName", optionalScriptName);
}

}  // namespace core
