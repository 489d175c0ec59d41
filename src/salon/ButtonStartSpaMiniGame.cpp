#include "salon/ButtonStartSpaMiniGame.h"

#include "engine/scene/Settings.h"

namespace salon {

ENGINE_COMPONENT(ButtonStartSpaMiniGame);

void ButtonStartSpaMiniGame::Configure(engine::Settings& settings) {
    settings.Read("objectsToDisable", objectsToDisable);
}

void ButtonStartSpaMiniGame::OnCreate() {}  // TODO

}  // namespace salon
