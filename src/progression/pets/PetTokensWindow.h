#pragma once

#include "core/utility/Initializable.h"

namespace progression {

// TODO
class PetTokensWindow final : public core::Initializable {
public:
    void Show() {}
};

}  // namespace progression
