#pragma once

#include <string>

namespace core {
struct GameConfiguration;
}

namespace packager {

// Dresses each doll that the local server enters in the contest, and writes her picture to FOLDER/NAME.png.
// An item that is not in the catalogue throws.
void MakeSampleDolls(const core::GameConfiguration& catalogue, const std::string& folder);

}  // namespace packager
