#pragma once

#include "engine/data/Describe.h"

namespace contests {

// TODO
struct DollEffectsLocalSettings {};
BOOST_DESCRIBE_STRUCT(DollEffectsLocalSettings, (), ())

}  // namespace contests
