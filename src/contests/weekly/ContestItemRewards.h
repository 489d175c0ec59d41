#pragma once

#include <functional>
#include <optional>

#include "core/records/ContestData.h"
#include "engine/async/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace core {
struct GameConfiguration;
}  // namespace core

namespace contests {

struct DefaultContestRewardViewInfo {
    core::RewardData rewardData;
};

struct MainContestRewardViewInContestRewardWindowInfo : DefaultContestRewardViewInfo {
    engine::Sprite itemSprite;
    std::optional<core::RewardData> alternativeReward;
    std::function<void()> onAlternativeRewardAnimationComplete;
};

// The part of a reward view that shows the item, with a badge on it.
class AbstractContestItemReward : public engine::Component {
public:
    engine::Ref<engine::Image> ItemView() const { return itemView; }
    engine::Ref<engine::Image> ItemBadge() const { return itemBadge; }

    // Until an item has been drawn, a dress stands for it.
    virtual void SetConfiguration(const core::GameConfiguration& configuration);

protected:
    void OnBind() override;

    engine::Ref<engine::Image> itemView;
    engine::Ref<engine::Image> itemBadge;
};

template <class Information>
class AbstractContestItemRewardOf : public AbstractContestItemReward {
public:
    virtual void SetReward(const Information& information) = 0;
};

// Shows a treasure in place of the item where there is none.
class ContestItemRewardInContestInfoWindow final : public AbstractContestItemRewardOf<DefaultContestRewardViewInfo> {
public:
    void SetReward(const DefaultContestRewardViewInfo& information) override;
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void OnBind() override;

    engine::Ref<engine::Image> ordinaryRewardImage;
};

class ContestItemRewardInMyContestantCloud final : public AbstractContestItemRewardOf<DefaultContestRewardViewInfo> {
public:
    void SetReward(const DefaultContestRewardViewInfo& information) override;
};

// The layout keys of the won item's animations. Times are seconds and angles degrees.
struct ContestPrizeTuning {
    float glowRotationAnimationCycleDuration = 1;
    float glowRotationAnimationAmplitude = 0;
    float glowRotationAnimationOffset = 0;  // The turn of one frame.
    float glowScaleAnimationCycleDuration = 1;
    float glowScaleAnimationAmplitude = 0;
    float glowScaleAnimationOffset = 1;
    float unlockAnimationScaleUpDuration = 0;
    float unlockAnimationScaleDownDuration = 0;
    float unlockAnimationDelay = 0;
    float unlockAnimationMaxScale = 1;
    engine::Ease unlockAnimationScaleUpEase = engine::Ease::Linear;
    engine::Ease unlockAnimationScaleDownEase = engine::Ease::Linear;
    float alternativeRewardAnimationDuration = 0;
    float alternativeRewardAnimationScale = 1;
    engine::Ease alternativeRewardAnimationEase = engine::Ease::Linear;
    float particleTimeBeforeAnimationEnd = 0;
};
BOOST_DESCRIBE_STRUCT(ContestPrizeTuning, (),
                      (glowRotationAnimationCycleDuration, glowRotationAnimationAmplitude, glowRotationAnimationOffset,
                       glowScaleAnimationCycleDuration, glowScaleAnimationAmplitude, glowScaleAnimationOffset,
                       unlockAnimationScaleUpDuration, unlockAnimationScaleDownDuration, unlockAnimationDelay,
                       unlockAnimationMaxScale, unlockAnimationScaleUpEase, unlockAnimationScaleDownEase,
                       alternativeRewardAnimationDuration, alternativeRewardAnimationScale,
                       alternativeRewardAnimationEase, particleTimeBeforeAnimationEnd))

// The won item: it glows, its badge turns into a rosette, and then it makes way for the alternative reward.
// Its "particleEffect" lies beside its node, so that the last sparkles outlast it.
class MainContestItemRewardInContestRewardWindow final
    : public AbstractContestItemRewardOf<MainContestRewardViewInContestRewardWindowInfo> {
public:
    void SetReward(const MainContestRewardViewInContestRewardWindowInfo& information) override;
    void SetConfiguration(const core::GameConfiguration& configuration) override;
    void StopAllAnimations();

private:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    engine::Routine Glow();
    void Unlock();
    void ChangeToAlternativeReward();

    ContestPrizeTuning tuning;
    engine::Ref<engine::Node> itemContainer;
    engine::Ref<engine::Image> ordinaryRewardImage;
    engine::Ref<engine::Image> priseGlow;
    engine::Ref<engine::ParticleSystem> particleEffect;

    MainContestRewardViewInContestRewardWindowInfo viewInfo;
    engine::RoutineHandle glowAnimation;
    engine::RoutineHandle particleDelay;
    engine::Tween unlockAnimation;
    engine::Tween alternativeRewardAnimation;
};

}  // namespace contests
