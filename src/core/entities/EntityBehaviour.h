#pragma once

#include "engine/scene/Component.h"

namespace core {

// The base of the salon's scene objects.
class EntityBehaviour : public engine::Component {
public:
    virtual engine::Ref<engine::Node> Transform() const { return &GetNode(); }
};

// An entity that announces itself on the event bus.
class EntityBehaviourRiserEvent : public EntityBehaviour {
protected:
    virtual void RiseEvent() = 0;
};

class EntityBehaviourRiserEventOnAwake : public EntityBehaviourRiserEvent {
protected:
    void OnCreate() override { RiseEvent(); }
};

class EntityBehaviourRiserEventOnStart : public EntityBehaviourRiserEvent {
protected:
    void OnStart() override { RiseEvent(); }
};

}  // namespace core
