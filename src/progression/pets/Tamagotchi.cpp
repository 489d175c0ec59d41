#include "progression/pets/Tamagotchi.h"

namespace progression {

ENGINE_COMPONENT(Tamagotchi);

}  // namespace progression
