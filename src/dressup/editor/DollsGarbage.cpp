/*
 * Shows a random piece of garbage and turns a tap on it into coins. Activate picks the picture and
 * remembers its index; the tap pays, tells the editor, the challenges and the diary, and then
 * hides the piece until it is activated again.
 */
#include "dressup/editor/DollsGarbage.h"

#include "contests/challenges/DailyChallengesManager.h"
#include "core/audio/AudioManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "dressup/economy/MoneyPanel.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/data/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/diary/DiaryTasksManager.h"

namespace dressup {

using core::Game;

ENGINE_COMPONENT(DollsGarbage);

void DollsGarbage::_init() {
    spriteRenderer = Require<engine::SpriteRenderer>();
}

void DollsGarbage::Activate() {
    // Must come before SetSprite, since the renderer is fetched in _init.
    Init();
    const auto& sprites = core::Configuration().garbageSprites;
    garbageType = static_cast<int>(engine::Random::Index(sprites.size()));
    spriteRenderer->SetSprite(sprites.at(garbageType));
    status = ACTIVE;
    SetActive(true);
}

void DollsGarbage::Deactivate() {
    status = INACTIVE;
    SetActive(false);
}

void DollsGarbage::OnPointerClick(const engine::PointerEvent& /*event*/) {
    // A tap while a window is open is ignored, and the garbage stays for later.
    if (Game().openedWindow) {
        return;
    }
    core::DebugLog::Log("[DGarbage] DollsGarbage::OnMouseUpAsButton");
    // The upper bound is never reached, so 2 and 5 give 2, 3 or 4 coins.
    currentRewardAmount = engine::Random::Range(rewardAmountMin, rewardAmountMax);
    // Read before the payment, because the coin animation is given the old balance.
    const int before = Game().Money();
    Game().AddMoney(currentRewardAmount);
    Editor().GatherGarbage();
    Game().audioManager->PlayCollectGarbage();
    Game().moneyPanel->CreateFlyingCoinAnimation(GetNode(), before);
    Game().dailyChallengesManager->OnGarbageCollected(garbageType);
    Game().diaryTasksManager->OnDollGarbageRemove(Editor().DollDataEditingRightNow());
    Deactivate();
}

}  // namespace dressup
