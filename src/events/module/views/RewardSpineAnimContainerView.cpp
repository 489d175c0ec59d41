/*
 * Plays one reward's skeleton animation inside this node, together with the nodes the layout put
 * there. Init asks the connector for the animation, clears the place, then creates a skeleton and
 * shows the stand. Clear undoes both, and also runs on creation and whenever the component is
 * disabled.
 */
#include "events/module/views/RewardSpineAnimContainerView.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/data/Log.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/scene/Settings.h"
#include "events/module/GetSpineAnimationResponse.h"
#include "events/module/config/ConfigTaskData.h"

namespace events {

ENGINE_COMPONENT(RewardSpineAnimContainerView);

void RewardSpineAnimContainerView::Configure(engine::Settings& settings) {
    settings.Read("skeletonDefaultMaterial", skeletonDefaultMaterial);
}

void RewardSpineAnimContainerView::OnBind() {
    // Taken before any skeleton is created under this node, so the stand holds the layout's own
    // children only.
    stand = GetNode().Children();
}

// Both early returns come before Clear, so a wrong mode or a missing animation leaves the former
// content in place. A caller that refills a place still in use must call Clear itself.
void RewardSpineAnimContainerView::Init(const RewardData& reward, Connector& connector) {
    if (reward.ViewMode() != ItemViewMode::SpineBig) {
        engine::LogWarning("RewardSpineAnimContainerView: Wrong mode:'{0}' for item:'{1}'",
                           boost::describe::enum_to_string(reward.ViewMode(), ""), reward.ItemId);
        return;
    }
    const auto answer = connector.GetSpineAnimationForItem(reward.ItemId);
    if (!answer || !answer->dataAsset) return;

    Clear();
    skeletonGraphic = engine::SkeletonAnimation::Create(answer->dataAsset, &GetNode());
    skeletonGraphic->SetMaterial(answer->skeletonGraphicMaterial.value_or(skeletonDefaultMaterial));
    skeletonGraphic->Play(answer->animationName, true);
    // The offset is given at full size and shrinks or grows with the animation: an offset of (10,
    // 20) at scale 0.5 becomes (5, 10).
    skeletonGraphic->GetNode().SetLocalPosition(answer->animationOffset * answer->animationScale);
    skeletonGraphic->GetNode().SetLocalScale(engine::Vec3(answer->animationScale));
    ShowStand(true);
}

void RewardSpineAnimContainerView::Clear() {
    if (skeletonGraphic) skeletonGraphic->GetNode().Destroy();
    ShowStand(false);
}

void RewardSpineAnimContainerView::ShowStand(bool shown) const {
    for (const auto& node : stand) {
        if (node) node->SetActive(shown);
    }
}

}  // namespace events
