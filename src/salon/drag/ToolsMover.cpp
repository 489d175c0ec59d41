#include "salon/drag/ToolsMover.h"

#include "salon/Bus.h"
#include "salon/drag/FounderBadEntity.h"

namespace salon {

void ToolsMover::SetEntity(FaceCareToolOnTable& toolOnTable, Ref<core::EntityBehaviour>& toolWhenDragged) {
    _currentTool.SetLastPickedToolOnTable(&toolOnTable);
    _currentTool.SetLastToolDragging(toolOnTable.ToolActive());
    toolOnTable.ToolActive()->OnSetEntity();
    toolWhenDragged = toolOnTable.ToolActive();
}

void ToolsMover::OnBeginDrag(Vec3 /*position*/) {
    _currentTool.LastToolDragging()->OnBeginDrag();
    _currentTool.LastPickedToolOnTable()->OnBeginDrag();
}

void ToolsMover::OnDrag(Vec3 deviation) {
    ToolsActive& tool = *_currentTool.LastToolDragging();
    tool.MoveTo(deviation);
    Tell(&IFounderBadEntity::OnDrag, tool.WorkingPoint());
}

// The tool hears first, since patches and slices are placed only by a tool that is no longer dragged.
void ToolsMover::OnEndDrag(Vec3 position, bool dropped) {
    _currentTool.LastToolDragging()->OnEndDrag(_data, _currentTool.LastPickedToolOnTable());
    Tell(&IFounderBadEntity::OnEndDrag, Vec2(position), dropped);
}

}  // namespace salon
