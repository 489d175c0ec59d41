#pragma once

#include <string>

#include "core/configuration/ISettableConfiguration.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace core {
struct RewardData;
}  // namespace core

namespace contests {

class ContestEffect;
class RemotePicture;

// The cloud that tells what a doll can win.
class MyContestantTextCloud final : public engine::Component, public core::ISettableConfiguration {
public:
    void SetRewards(const core::RewardData& reward);
    void SetConfiguration(const core::GameConfiguration& configuration) override;
};

// The panel of the submission phase: the doll that the player has sent, or an invitation to send one.
class YourCandidateForTheNextContestItem final : public engine::Component {
public:
    void SetRewards(const core::RewardData& reward) { cloud->SetRewards(reward); }
    // The picture comes before the address. With neither there is no doll.
    void SetData(const engine::Sprite& sprite, const std::string& url);
    void SetEffect(const std::string& effectId);

private:
    void OnBind() override;

    engine::Ref<RemotePicture> picture;
    engine::Ref<ContestEffect> parentForAnimation;
    engine::Ref<MyContestantTextCloud> cloud;
    engine::Ref<engine::Node> noChosenDollContainer;
    engine::Ref<engine::Node> chosenDollContainer;
};

}  // namespace contests
