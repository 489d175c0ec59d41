#pragma once

#include "core/entities/ScaleAndPosOnStartSetter.h"
#include "salon/tools/FaceCareToolOnTable.h"
#include "salon/tools/ToolBehaviours.h"
#include "salon/tools/ToolsActive.h"

namespace salon {

class TweezerOnTable final : public ToolVanishingOnDrag {
public:
    TweezerOnTable();
    void SetSprite() override;
};

// The tweezers pinch at every move over a hair. When they have closed, they pluck whichever hair they met last.
//
// Layout: "timeInOnSpriteState", the seconds of each picture of the pinch. The node "pointForOffset" is their tips.
class TweezerActive final : public ToolActiveAppearingOnDrag,
                            public IToolClosingEyes,
                            public core::IEntityDependedOnResolution {
public:
    void OnBeginDrag() override;
    void OnEndDrag(const ToolsMoverData& data, Ref<FaceCareToolOnTable> toolOnTable) override;
    void FightAgainst(Vec2 /*againstPos*/) override { StartRoutine(Pinch()); }
    void SetSprite() override;
    void GetRequiredPosSettings() override;

private:
    void Configure(engine::Settings& settings) override;
    void OnCreate() override;
    Routine Pinch();

    engine::Sprite defaultSprite;
    std::vector<engine::Sprite> tweezerStateSprite;
    float timeInOnSpriteState = 0.5F;
};

}  // namespace salon
