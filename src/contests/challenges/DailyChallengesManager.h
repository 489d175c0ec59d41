#pragma once

#include <map>
#include <string>

#include "contests/challenges/Challenges.h"
#include "core/game/Listeners.h"
#include "engine/scene/Component.h"

namespace contests {

// Sets the player one small challenge for each local day, counts the actions towards it and opens the reward window
// when it is met. All of its state is in the save; a day's challenge is drawn when it is first asked for.
class DailyChallengesManager final : public engine::Component, public core::IUpdatableOncePerSecond {
public:
    // Once the save is loaded. Pays a challenge that was met and left unpaid.
    void Init();
    void UpdateOncePerSecond() override;

    // These three draw a new challenge first when the save holds none for today.
    ChallengeType CurrentDailyChallenge();
    const ChallengeInfo& CurrentInfo() { return challengesInfo.at(CurrentDailyChallenge()); }
    int CurrentRewardAmount() { return CurrentInfo().rewardAmount; }
    ChallengeType GenerateNewChallenge();

    engine::DateTime NextDayChallengeTime() const { return nextDayChallengeTime; }
    bool TodayRewardGotten() const;
    bool RewardAvailable() const { return !TodayRewardGotten(); }
    // Uses up the day on which the reward was earned, which may be over by the time it is paid.
    void SetRewardIsGotten(engine::DateTime earnedAt);

    void UpdateRewardAvailableIndicator();
    void SendNewDailyChallengeNotification() const;

    // What the player does in the editor. Any kind of garbage counts.
    void OnPetCuddle();
    void OnPetFed(const std::string& foodName);
    void OnClothePutOn(const std::string& featureName);
    void OnGarbageCollected(int garbageType);
    void OnChallengeSubTaskFinished();

private:
    void OnBind() override;
    void OnItemUsed(std::string_view action, const std::string& itemName, ChallengeType type);
    void PayMetChallenge();
    void RenewNotification() const;

    const std::map<ChallengeType, ChallengeInfo> challengesInfo = {
        {ChallengeType::CHALLENGE_FEED_PET, {.rewardAmount = 2, .challengeProgressMax = 1}},
        {ChallengeType::CHALLENGE_REMOVE_GARBAGE, {.rewardAmount = 2, .challengeProgressMax = 2}},
        {ChallengeType::CHALLENGE_CUDDLE_PET, {.rewardAmount = 2, .challengeProgressMax = 1}},
        {ChallengeType::CHALLENGE_PUT_ON_CLOTHE, {.rewardAmount = 2, .challengeProgressMax = 1}},
    };
    engine::Ref<engine::Node> rewardAvailableIndicator;
    engine::DateTime nextDayChallengeTime;
};

}  // namespace contests
