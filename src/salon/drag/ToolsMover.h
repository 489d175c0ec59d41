#pragma once

#include "core/entities/IMover.h"
#include "salon/drag/CurrentSelectedTool.h"

namespace salon {

class IToolsMover : public virtual core::IGlobalSubscriber, public core::IMover {
public:
    virtual void SetEntity(FaceCareToolOnTable& toolOnTable, Ref<core::EntityBehaviour>& toolWhenDragged) = 0;
};

// Carries the tool in hand along with the finger, and tells the target finder where its working point is.
class ToolsMover final : public engine::Object, public IToolsMover {
public:
    ToolsMover(const ToolsMoverData& data, ICurrentSelectedTool& currentTool)
        : _data(data), _currentTool(currentTool) {}

    void SetEntity(FaceCareToolOnTable& toolOnTable, Ref<core::EntityBehaviour>& toolWhenDragged) override;
    void OnBeginDrag(Vec3 position) override;
    void OnDrag(Vec3 deviation) override;
    void OnEndDrag(Vec3 position, bool dropped) override;

private:
    ToolsMoverData _data;
    ICurrentSelectedTool& _currentTool;
};

}  // namespace salon
