/*
 * Load either continues the given save or begins a new game, and both paths fill the game
 * manager's own record and balances. Only then does it start the features, which work on that
 * record. A mark in the preferences tells whether the dolls were given names, and it is stored
 * after the save that holds them.
 */
#include "core/save/GameLoader.h"

#include "contests/challenges/DailyChallengesManager.h"
#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/logging/DebugLog.h"
#include "core/records/DollData.h"
#include "core/save/DollPreviews.h"
#include "dressup/cabinet/CabinetManager.h"
#include "engine/data/Preferences.h"
#include "events/bridge/GameEventApiBridge.h"
#include "progression/diary/DiaryTasksManager.h"
#include "progression/rewards/DailyRewardWindow.h"

namespace core {
namespace {

constexpr std::string_view NAMES_GIVEN_KEY = "names_gotten";

void GiveRandomNames(DollData& doll) {
    doll.dollname = LocalizationManager::GetRandomName();
    doll.petname = LocalizationManager::GetRandomPetName();
}

// The mark that names were given is lost with the preferences, and the player's own names must outlast that.
bool HasNoNames(const DollData& doll) {
    // Compares with a fresh record, so the test follows whatever names a DollData starts with.
    const DollData unnamed;
    return doll.dollname == unnamed.dollname && doll.petname == unnamed.petname;
}

std::shared_ptr<DollData> MakeFirstDoll() {
    auto doll = std::make_shared<DollData>();
    doll->SetFirstDoll();
    GiveRandomNames(*doll);
    doll->sprite = Configuration().startDollPreview;
    DebugLog::Log(DollPreviews::PathOf(doll->id));
    // The path depends on the id, so this comes after SetFirstDoll. Later starts load the picture
    // from this file.
    DollPreviews::Write(doll->id, doll->sprite.ReadPixels().EncodePng());
    return doll;
}

}  // namespace

void GameLoader::Load(std::optional<SaveData> saved) {
    const bool dollsNeedNames = engine::Preferences::GetInt(NAMES_GIVEN_KEY) != 1;
    if (saved) {
        Continue(std::move(*saved), dollsNeedNames);
    } else {
        BeginNewGame();
    }
    PrepareFeatures();
    // The save goes before the mark. After a kill between the two, the next start tries again, and
    // HasNoNames keeps the names already stored.
    if (dollsNeedNames) {
        game.Save();
        engine::Preferences::SetInt(NAMES_GIVEN_KEY, 1);
        engine::Preferences::Save();
    }
}

void GameLoader::Continue(SaveData saved, bool dollsNeedNames) {
    // A reference to the game's record, so the changes below are made to the one in force.
    SaveData& save = game.saveData;
    save = std::move(saved);
    game.SetMoney(save.money);
    game.SetDiamonds(save.diamonds);
    // Comes before the previews are loaded, since it can change the ids by which their files are
    // found.
    if (save.PatchSaveIfRequired()) {
        game.Save();
    }
    if (save.first_money_added == 0) {
        // Marked before the coins are added, so that a save made from within AddMoney would hold
        // the mark too.
        save.first_money_added = 1;
        game.AddMoney(SaveData::FIRST_MONEY);
    }
    for (const auto& doll : save.dolls) {
        DollPreviews::Load(*doll);
        if (dollsNeedNames && HasNoNames(*doll)) {
            GiveRandomNames(*doll);
        }
    }
    DebugLog::LogFormat("Dolls: {}", save.dolls.size());
}

void GameLoader::BeginNewGame() {
    SaveData& save = game.saveData;
    save = SaveData();
    save.dolls.push_back(MakeFirstDoll());
    save.isNewVersionSave = true;
    // The starting coins are set just below. Without this mark, the next Continue would add
    // another 50.
    save.first_money_added = 1;
    game.SetMoney(SaveData::FIRST_MONEY);
    game.SetDiamonds(save.diamonds);
    DebugLog::Log("Запускаем в первый раз, грузить нечего.");
}

void GameLoader::PrepareFeatures() {
    game.dailyRewardWindow->CheckRewardAvailable();
    game.dailyChallengesManager->Init();
    // A kill may have come between a prize's payment and its mark.
    game.diaryTasksManager->SettlePaidPrizes();
    game.gameEventApiBridge->SettleRewardedStages();
    game.ShowCabinet(true);
    game.ShowDollEditor(false);
    game.cabinetManager->Init();
}

}  // namespace core
