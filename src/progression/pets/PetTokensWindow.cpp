#include "progression/pets/PetTokensWindow.h"

namespace progression {

ENGINE_COMPONENT(PetTokensWindow);

}  // namespace progression
