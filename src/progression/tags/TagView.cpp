#include "progression/tags/TagView.h"

namespace progression {

ENGINE_COMPONENT(TagView);

}  // namespace progression
