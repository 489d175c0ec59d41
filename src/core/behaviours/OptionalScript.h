#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace core {

// A behaviour that only some looks of the game use.
//
// Layout: "optionalScriptName".
class OptionalScript : public engine::Component {
public:
    std::string optionalScriptName;

protected:
    void Configure(engine::Settings& settings) override;
};

}  // namespace core
