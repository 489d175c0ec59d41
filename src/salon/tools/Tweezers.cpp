/*
 * Gives the tweezers their pictures on the table and in hand, and plays their pinch. A drag shuts
 * the doll's eyes and a drop opens them. Each fight starts a routine that closes the tweezers,
 * sends the hit over the bus and opens them again.
 */
#include "salon/tools/Tweezers.h"

#include "engine/scene/Settings.h"
#include "salon/AudioController.h"
#include "salon/Bus.h"
#include "salon/assets/TexturesHandler.h"
#include "salon/problems/CurrentSomethingBadOnFace.h"
#include "salon/problems/EyebrowHair.h"

namespace salon {

ENGINE_COMPONENT(TweezerOnTable);
ENGINE_COMPONENT(TweezerActive);

TweezerOnTable::TweezerOnTable() : ToolVanishingOnDrag(ProblemKind::Of<EyebrowHair>()) {}

void TweezerOnTable::SetSprite() {
    toolOnTableRenderer->SetSprite(TexturesHandler::GetSprite("tweezers"));
}

void TweezerActive::Configure(engine::Settings& settings) {
    ToolActiveAppearingOnDrag::Configure(settings);
    settings.Read("timeInOnSpriteState", timeInOnSpriteState);
}

void TweezerActive::OnCreate() {
    GetRequiredPosSettings();
    // Measured after the picture is placed, since a point below the picture would move with it.
    OffsetForPoint = OffsetOf(*Require("pointForOffset"));
}

void TweezerActive::GetRequiredPosSettings() {
    Picture().SetLocalPosition(GetPosSettings().skinCareSettings.tweezerPosOnDrag);
}

void TweezerActive::SetSprite() {
    defaultSprite = TexturesHandler::GetSprite("tweezers");
    spriteRenderer->SetSprite(defaultSprite);
    // In closing order: Pinch walks the list forward to close and backward to open.
    tweezerStateSprite = {TexturesHandler::GetSprite("tweezers2"), TexturesHandler::GetSprite("tweezers3")};
}

void TweezerActive::OnBeginDrag() {
    ToolActiveAppearingOnDrag::OnBeginDrag();
    CloseEyesDoll();
}

void TweezerActive::OnEndDrag(const ToolsMoverData& data, Ref<FaceCareToolOnTable> toolOnTable) {
    ToolActiveAppearingOnDrag::OnEndDrag(data, std::move(toolOnTable));
    // The eyes open at the drop, while the flight back goes on as a routine.
    OpenEyes();
}

// With two pictures of 0.5 seconds each, the hit falls 1 second after the start, and the sound
// comes after 2, when the default picture is back.
Routine TweezerActive::Pinch() {
    for (const engine::Sprite& closing : tweezerStateSprite) {
        spriteRenderer->SetSprite(closing);
        co_await engine::Seconds(timeInOnSpriteState);
    }
    Tell(&ICurrentSomethingBadOnFace::OnFightAgainstBadOnFace);
    for (auto opening = tweezerStateSprite.rbegin(); opening != tweezerStateSprite.rend(); ++opening) {
        spriteRenderer->SetSprite(*opening);
        co_await engine::Seconds(timeInOnSpriteState);
    }
    spriteRenderer->SetSprite(defaultSprite);
    RaiseSound(SoundName::tweezers);
}

}  // namespace salon
