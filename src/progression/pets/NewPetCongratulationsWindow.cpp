#include "progression/pets/NewPetCongratulationsWindow.h"

namespace progression {

ENGINE_COMPONENT(NewPetCongratulationsWindow);

}  // namespace progression
