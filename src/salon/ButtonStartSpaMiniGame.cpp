/*
 * Starts a salon run from a button click and hides the listed scene nodes until it ends. Once the
 * initializer has started the run, the nodes are hidden and onExit is subscribed to; OnEndMiniGame
 * undoes both and passes the percentage to the doll editor.
 */
#include "salon/ButtonStartSpaMiniGame.h"

#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfigurator.h"
#include "core/game/GManager.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Button.h"
#include "salon/BeautyCareInitializer.h"

namespace salon {

ENGINE_COMPONENT(ButtonStartSpaMiniGame);

void ButtonStartSpaMiniGame::Configure(engine::Settings& settings) {
    settings.Read("objectsToDisable", objectsToDisable);
}

void ButtonStartSpaMiniGame::OnCreate() {
    Require<engine::Button>()->onClick.Subscribe(this, &ButtonStartSpaMiniGame::OnClick);
}

void ButtonStartSpaMiniGame::OnClick() {
    if (!core::Game().Frozen()) {
        core::Game().audioManager->PlayPop();
        StartRoutine(StartMiniGame());
    }
}

Routine ButtonStartSpaMiniGame::StartMiniGame() {
    // The initializer's StartMiniGame returns normally when it is busy, so without this check the
    // lines after the co_await would hide the nodes and subscribe for a run that this call did not
    // start.
    if (!careInitializer->IsIdle()) {
        co_return;
    }
    const core::GManager& game = core::Game();
    co_await careInitializer->StartMiniGame(game.configurator->configuration.backFromMiniGameIcon,
                                            game.audioManager->popSound, game.audioManager->Enabled(),
                                            game.dollEditorManager->GetSkinColor());
    // A failed start throws out of the co_await, so the nodes stay visible and no subscription is
    // made.
    SetActiveObjects(false);
    careInitializer->onExit.Subscribe(this, &ButtonStartSpaMiniGame::OnEndMiniGame);
}

void ButtonStartSpaMiniGame::OnEndMiniGame(float percent) {
    careInitializer->onExit.Unsubscribe(this);
    SetActiveObjects(true);
    core::Game().dollEditorManager->OnMiniGameLeft(percent);
}

void ButtonStartSpaMiniGame::SetActiveObjects(bool active) const {
    for (const std::string& name : objectsToDisable) {
        engine::Scene::Root().Require(name)->SetActive(active);
    }
}

}  // namespace salon
