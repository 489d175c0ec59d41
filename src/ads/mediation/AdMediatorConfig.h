#pragma once

#include "engine/data/Describe.h"

namespace ads {

// TODO
struct AdMediatorConfig {};
BOOST_DESCRIBE_STRUCT(AdMediatorConfig, (), ())

}  // namespace ads
