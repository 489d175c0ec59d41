#pragma once

#include "engine/data/Describe.h"

namespace events {

// Event documents name a language as it is spelled here.
BOOST_DEFINE_ENUM_CLASS(SystemLanguage, Unknown, Chinese, English, French, German, Italian, Japanese, Korean,
                        Portuguese, Russian, Spanish)

}  // namespace events
