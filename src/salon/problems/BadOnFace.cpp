/*
 * Carries a problem through its life: it shows its sprite, reports itself to the list, loses
 * health with each strike and reports its removal when its node is destroyed. CurrentHealth starts
 * from hitsToDestroy, so Configure must run before OnCreate.
 */
#include "salon/problems/BadOnFace.h"

#include "engine/scene/Settings.h"
#include "salon/Bus.h"
#include "salon/assets/SpriteRequester.h"
#include "salon/problems/SomethingBadOnFaceList.h"

namespace salon {

ENGINE_COMPONENT(Acne);
ENGINE_COMPONENT(Dirt);

bool BadOnFace::Holds(const engine::Rect& box, Vec2 point) {
    return box.Min().x <= point.x && point.x <= box.Max().x && box.Min().y <= point.y && point.y <= box.Max().y;
}

void BadOnFace::Configure(engine::Settings& settings) {
    settings.Read("hitsToDestroy", hitsToDestroy);
    settings.Read("boxAreaSize", boxAreaSize);
    settings.Read("weight", weight);
}

void BadOnFace::OnCreate() {
    EntityBehaviourRiserEventOnAwake::OnCreate();
    ShowOwnSprite(*spriteRenderer);
    CurrentHealth = hitsToDestroy;
}

void BadOnFace::RiseEvent() {
    Tell(&ISomethingBadOnFaceList::AddSomethingBad, *this);
}

void BadOnFace::OnStart() {
    const engine::Rect picture = spriteRenderer->Bounds();
    // The margin goes on every side: a picture from x 1 to 2 with a margin of 0.5 is found from
    // 0.5 to 2.5.
    Bounds = engine::Rect::FromMinMax(picture.Min() - boxAreaSize, picture.Max() + boxAreaSize);
}

void BadOnFace::OnStruck() {
    if (--CurrentHealth == 0) {
        GetNode().Destroy();
    } else {
        // Each strike takes an equal share of full alpha. With three hits, an alpha of 1 falls to
        // about 0.67, then 0.33, and the third strike destroys the node. The cast matters, since 1
        // / 3 in integers is 0.
        spriteRenderer->SetAlpha(spriteRenderer->Alpha() - 1 / static_cast<float>(hitsToDestroy));
    }
}

void BadOnFace::OnDestroy() {
    // Tied to the node's destruction, so neither the last strike nor a fade has to touch the list
    // itself.
    Tell(&ISomethingBadOnFaceList::RemoveSomethingBad, *this, true);
}

}  // namespace salon
