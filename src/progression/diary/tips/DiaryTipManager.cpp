/*
 * Opens a tip for a tapped element, hands it its data and closes it again after a set time. The
 * tip, its element and the closing routine belong together: DestroyTip ends all three, whoever
 * asks for it.
 */
#include "progression/diary/tips/DiaryTipManager.h"

#include "engine/scene/Guard.h"
#include "engine/scene/Settings.h"
#include "progression/diary/panels/DiaryTaskPanels.h"
#include "progression/diary/tips/DiaryTips.h"

namespace progression {
namespace {

// The tip's base class decides which data it gets. A tag tip must come from a
// DiaryTaskWithTagPanel, as the cast to a reference throws std::bad_cast for any other element.
void GiveData(AbstractDiaryTip& tip, const IHaveDiaryTip& element) {
    if (auto* tagTip = dynamic_cast<AbstractDiaryTipOf<TagDiaryTipInitInfo>*>(&tip)) {
        tagTip->Init(TagDiaryTipInitInfo(dynamic_cast<const DiaryTaskWithTagPanel&>(element).TaskSave().TagId()));
    } else {
        dynamic_cast<AbstractDiaryTipOf<EmptyDiaryTipInitInfo>&>(tip).Init({});
    }
}

}  // namespace

ENGINE_COMPONENT(DiaryTipManager);

void DiaryTipManager::Configure(engine::Settings& settings) {
    settings.Read("tipDestroyTime", tipDestroyTime);
    settings.Read("tipsList", tipsList);
}

const engine::Template& DiaryTipManager::GetTipPrefab(const std::type_info& tipClass) const {
    const std::string qualified = engine::ReadableName(tipClass);
    // Cuts off the namespace: "progression::MakePhotoTip" becomes "MakePhotoTip". Without a colon,
    // rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string name = qualified.substr(qualified.rfind(':') + 1);
    const auto found = std::ranges::find(tipsList, name, &engine::Template::Name);
    if (found == tipsList.end()) {
        throw std::invalid_argument("Cant find tip of type: T");
    }
    return *found;
}

void DiaryTipManager::OnHaveTipClick(IHaveDiaryTip& element, engine::Vec2 spawnPoint) {
    if (spawnedTip && itemSpawnedTip == &element) {
        DestroyTip();
        return;
    }
    // The lookup comes before the closing, so if it throws, the tip that is open stays. DestroyTip
    // must then run before spawnedTip is overwritten, and it stops the old timer, which could
    // otherwise close the new tip early.
    const engine::Template& prefab = GetTipPrefab(element.DiaryTipType());
    DestroyTip();
    spawnedTip = prefab.Instantiate<AbstractDiaryTip>(element.SpawnLayer());
    itemSpawnedTip = &element;
    spawnedTip->GetNode().SetLocalPosition(spawnPoint);
    GiveData(*spawnedTip, element);
    selfClose = StartRoutine(DestroyTipInTime(tipDestroyTime));
}

engine::Routine DiaryTipManager::DestroyTipInTime(float seconds) {
    co_await engine::Seconds(seconds);
    DestroyTip();
}

void DiaryTipManager::DestroyTip() {
    if (spawnedTip) {
        spawnedTip->GetNode().Destroy();
        itemSpawnedTip = nullptr;
        selfClose.Stop();
    }
}

}  // namespace progression
