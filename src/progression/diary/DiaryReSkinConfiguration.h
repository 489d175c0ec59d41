#pragma once

#include "engine/data/Describe.h"

namespace progression {

// TODO
struct DiaryReSkinConfiguration {};
BOOST_DESCRIBE_STRUCT(DiaryReSkinConfiguration, (), ())

}  // namespace progression
