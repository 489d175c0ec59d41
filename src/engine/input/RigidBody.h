#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(BodyType, Dynamic, Kinematic, Static)

// Says how a node's colliders are meant to move. It is a record only: the engine simulates no physics.
class RigidBody final : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;

private:
    void Configure(Settings& settings) override;
};

}  // namespace engine
