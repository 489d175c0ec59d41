#pragma once

#include "core/entities/EntityBehaviour.h"
#include "engine/input/Pointer.h"
#include "engine/render/SpriteRenderer.h"
#include "salon/problems/IBadOnFace.h"

namespace salon {

class ToolsActive;

// The half of a tool that stays on the table. It takes the player's taps and drags, and names the kind of problem that
// the tool treats. Its picture is the first sprite renderer on or below its node.
class FaceCareToolOnTable : public core::EntityBehaviour, public engine::IPointerClickHandler {
public:
    ProblemKind Against() const { return against; }
    const Ref<ToolsActive>& ToolActive() const { return toolActive; }
    void SetToolActive(Ref<ToolsActive> tool) { toolActive = std::move(tool); }
    const Ref<Node>& PointToReturn() const { return pointToReturn; }
    void SetPointToReturn(Ref<Node> point) { pointToReturn = std::move(point); }

    void OnPointerClick(const engine::PointerEvent& event) override;
    virtual void OnBeginDrag();
    // When the tool in hand has landed again.
    virtual void OnEndDrag() {}
    virtual bool IsBadOnFaceDestroyed(const BadOnFaceList& list) const { return list.empty(); }
    virtual void SetSprite() {}

protected:
    explicit FaceCareToolOnTable(ProblemKind against) : against(against) {}

    void OnBind() override { toolOnTableRenderer = GetNode().GetInChildren<engine::SpriteRenderer>(); }
    virtual Routine OnClick();

    Ref<engine::SpriteRenderer> toolOnTableRenderer;

private:
    ProblemKind against;
    Ref<ToolsActive> toolActive;
    Ref<Node> pointToReturn;
};

// A tool of which there is only one, so that its place is empty while it is in hand.
class ToolVanishingOnDrag : public FaceCareToolOnTable {
public:
    void OnBeginDrag() override;
    void OnEndDrag() override;

protected:
    using FaceCareToolOnTable::FaceCareToolOnTable;

private:
    Routine OnClick() override;
    Routine HideAfterBounce();

    bool _isBounceNow = false;
};

}  // namespace salon
