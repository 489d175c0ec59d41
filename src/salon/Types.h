#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"

namespace salon {

using engine::Node;
using engine::Ref;
using engine::Routine;
using engine::Vec2;
using engine::Vec3;

BOOST_DEFINE_ENUM_CLASS(SceneNames, None, SkinCare)

// As the player sees the face.
enum class SidesEnum { None = 0, LeftSide = -1, RightSide = 1 };
BOOST_DESCRIBE_ENUM(SidesEnum, None, LeftSide, RightSide)

}  // namespace salon
