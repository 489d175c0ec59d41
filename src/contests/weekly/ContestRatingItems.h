#pragma once

#include <string>
#include <vector>

#include "core/configuration/ISettableConfiguration.h"
#include "engine/input/Pointer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {
struct ContestantsRangeGroup;
}  // namespace core

namespace contests {

class RemotePicture;

// An entry of the leaderboard.
class AbstractContestRatingItem : public engine::Component, public core::ISettableConfigurationPrefab {
public:
    engine::Node& RectTransform() const { return GetNode(); }

protected:
    void OnCreate() override;
};

// A contestant's row. A tap opens her window.
class ContestRatingItem final : public AbstractContestRatingItem, public engine::IPointerClickHandler {
public:
    static constexpr int LOWEST_SCORE = -999'999'999;

    // Without a picture or an address the row keeps its picture, and a score below the lowest keeps its score.
    void SetData(int place, const engine::Sprite& sprite, const std::string& pictureUrl, int score,
                 const std::string& hardwareId, bool dontLoadNow, const std::string& effectId);
    void SetScore(int score);
    void LoadPicture(const std::string& url);
    bool IsImageLoaded() const;
    // Enabling also fetches a picture that has not been asked for yet.
    void Enable();
    void Disable();
    // For a row that is off now and will soon scroll into view.
    void PreparePicture() const;

    const std::string& HardwareId() const { return _hardwareId; }
    const std::string& PortraitURL() const { return portraitUrl; }

    void SetConfiguration(const core::GameConfiguration& configuration) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnBind() override;
    void ShowPlace(int place);

    engine::Ref<engine::Node> container;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> placeImage;
    engine::Ref<engine::Node> placeTextBg;
    engine::Ref<engine::Text> placeText;
    engine::Ref<RemotePicture> picture;
    engine::Ref<engine::Text> ratingText;
    engine::Ref<engine::Image> heartImage;
    engine::Ref<engine::Image> effectIcon;
    engine::Ref<engine::Node> ownTag;
    engine::Sprite place1Sprite;
    engine::Sprite place2Sprite;
    engine::Sprite place3Sprite;

    std::string _hardwareId;
    std::string _effectId;
    std::string portraitUrl;
};

// Heads the places that win the same, and shows what they win.
class ContestRatingGroupItem final : public AbstractContestRatingItem {
public:
    void Init(const core::ContestantsRangeGroup& group);
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void OnBind() override;

    engine::Ref<engine::Text> groupNameText;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Text> coinCountText;
    engine::Ref<engine::Text> diamondCountText;
    engine::Ref<engine::Node> itemReward;
};

// Stands for the places that are left out.
class ContestRatingDelimiter final : public AbstractContestRatingItem {
public:
    void SetConfiguration(const core::GameConfiguration& configuration) override;

private:
    void OnBind() override;

    std::vector<engine::Ref<engine::Image>> icons;
};

}  // namespace contests
