#pragma once

#include "engine/data/Describe.h"

namespace ads {

// TODO
struct AdProviderKeysConfig {};
BOOST_DESCRIBE_STRUCT(AdProviderKeysConfig, (), ())

}  // namespace ads
