#pragma once

namespace core {

struct GameConfiguration;

// A component that takes sprites or colours from the game configuration. The GameConfigurator hands it to every one
// that is in the scene when the scene is built.
class ISettableConfiguration {
public:
    virtual ~ISettableConfiguration() = default;
    virtual void SetConfiguration(const GameConfiguration& configuration) = 0;
};

// The same for a component of a template. Its copies come later, so each calls SetConfiguration in its own OnCreate.
class ISettableConfigurationPrefab {
public:
    virtual ~ISettableConfigurationPrefab() = default;
    virtual void SetConfiguration(const GameConfiguration& configuration) = 0;
};

}  // namespace core
