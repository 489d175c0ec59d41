#pragma once

#include "engine/data/Describe.h"

namespace progression {

// TODO
struct DiaryTasksInfo {};
BOOST_DESCRIBE_STRUCT(DiaryTasksInfo, (), ())

}  // namespace progression
