#include "dressup/cabinet/Shelf.h"

namespace dressup {

ENGINE_COMPONENT(Shelf);

}  // namespace dressup
