/*
 * Builds the reward views of several windows from one base for the amounts and one template that
 * adds an item. The template is given the information that a view takes and the type of its item
 * view. SetRewards stores the information, then fills the amounts and the item from that stored
 * copy.
 */
#pragma once

#include "contests/weekly/ContestItemRewards.h"
#include "core/configuration/ISettableConfiguration.h"

namespace engine {
class Text;
}  // namespace engine

namespace contests {

// The coins and diamonds of a reward. An amount of zero is left out.
//
// Layout: "countStringFormat".
class ContestRewardAmounts : public engine::Component, public core::ISettableConfiguration {
public:
    // These handles are empty until OnBind has run.
    engine::Ref<engine::Text> CoinsText() const { return coinsText; }
    engine::Ref<engine::Image> CoinsImage() const { return coinsImage; }
    engine::Ref<engine::Text> DiamondsText() const { return diamondsText; }
    engine::Ref<engine::Image> DiamondsImage() const { return diamondsImage; }

    void SetConfiguration(const core::GameConfiguration& configuration) override;

protected:
    void Configure(engine::Settings& settings) override;
    void OnBind() override;
    void ShowAmounts(const core::RewardData& reward);

private:
    // Used for both coins and diamonds; with the default the bare number is shown.
    std::string countStringFormat = "{0}";
    engine::Ref<engine::Node> coinsContainer;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Image> coinsImage;
    engine::Ref<engine::Node> diamondsContainer;
    engine::Ref<engine::Text> diamondsText;
    engine::Ref<engine::Image> diamondsImage;
};

// A whole reward: the amounts, and the item where an item view lies below the node.
template <class Information, class ItemRewardView>
class AbstractContestRewardView : public ContestRewardAmounts {
public:
    // Null when OnBind found no item view of this type below the node.
    engine::Ref<ItemRewardView> ItemReward() const { return itemReward; }
    const Information& Info() const { return info; }

    // The item view gets its configuration from here, right after the amounts.
    void SetConfiguration(const core::GameConfiguration& configuration) override {
        ContestRewardAmounts::SetConfiguration(configuration);
        if (itemReward) itemReward->SetConfiguration(configuration);
    }

    // Information needs a rewardData member for the amounts, while the item view gets the whole of
    // it. The argument is taken by value and moved, so the view owns its copy and a caller may
    // pass a temporary.
    virtual void SetRewards(Information information) {
        info = std::move(information);
        ShowAmounts(info.rewardData);
        if (itemReward) itemReward->SetReward(info);
    }

protected:
    void OnBind() override {
        // This override hides the base's one, so the base has to be called by hand, or the texts
        // and containers that ShowAmounts writes to would stay unbound.
        ContestRewardAmounts::OnBind();
        // Looked up without Require, because a layout may have no item view; the methods above
        // check for null.
        itemReward = GetNode().template GetInChildren<ItemRewardView>();
    }

private:
    engine::Ref<ItemRewardView> itemReward;
    Information info;
};

// The body is empty because the template does the work. A class with a name of its own is what the
// source file registers as a component.
class ContestRewardViewInContestInfoWindow final
    : public AbstractContestRewardView<DefaultContestRewardViewInfo, ContestItemRewardInContestInfoWindow> {};

class ContestRewardViewInMyContestantCloud final
    : public AbstractContestRewardView<DefaultContestRewardViewInfo, ContestItemRewardInMyContestantCloud> {};

// Its information also carries the item's picture, the alternative reward and a callback for the
// end of the animation.
class MainContestRewardViewInContestRewardWindow final
    : public AbstractContestRewardView<MainContestRewardViewInContestRewardWindowInfo,
                                       MainContestItemRewardInContestRewardWindow> {};

class AlternativeRewardViewInContestRewardWindow final
    : public AbstractContestRewardView<DefaultContestRewardViewInfo,
                                       AbstractContestItemRewardOf<DefaultContestRewardViewInfo>> {};

}  // namespace contests
