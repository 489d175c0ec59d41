/*
 * Ties the cotton pad to Dirt and gives the tool its sprites on the table and in use; each fight
 * plays a sound and strikes the current problem.
 */
#include "salon/tools/Cotton.h"

#include "salon/AudioController.h"
#include "salon/Bus.h"
#include "salon/assets/TexturesHandler.h"
#include "salon/problems/BadOnFace.h"
#include "salon/problems/CurrentSomethingBadOnFace.h"

namespace salon {

ENGINE_COMPONENT(CottonOnTable);
ENGINE_COMPONENT(CottonActive);

CottonOnTable::CottonOnTable() : FaceCareToolOnTable(ProblemKind::Of<Dirt>()) {}

void CottonOnTable::SetSprite() {
    toolOnTableRenderer->SetSprite(TexturesHandler::GetSprite(DollSerializationNamesInTools::cotton));
}

void CottonActive::SetSprite() {
    spriteRenderer->SetSprite(TexturesHandler::GetSprite(DollSerializationNamesInTools::cotton_active));
}

void CottonActive::FightAgainst(Vec2 /*againstPos*/) {
    RaiseSound(SoundName::cotton);
    // The target is the problem that the drag met last, so the position is not needed.
    Tell(&ICurrentSomethingBadOnFace::OnFightAgainstBadOnFace);
}

}  // namespace salon
