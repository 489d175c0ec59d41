#pragma once

#include "core/configuration/PositionsSettings.h"

#include <optional>

namespace core {

// Chooses the positions that suit the shape of the screen. The choice is kept until it is asked for anew.
class ScaleAndPosOnStartSetter {
public:
    static void Init(const PositionsSettings& settings);

    // These throw std::logic_error before Init.
    static const PositionsSetting& GetPositionsSetting();
    static void SetPositionsSetting();
    static const PositionsSetting& ChooseDataAccordingResolution();

private:
    static inline std::optional<PositionsSettings> _listPositionsSettings;
    static inline std::optional<PositionsSetting> _positionsSetting;
};

// An entity that takes some of its values from the chosen positions.
class IEntityDependedOnResolution {
public:
    virtual ~IEntityDependedOnResolution() = default;

    static const PositionsSetting& GetPosSettings() { return ScaleAndPosOnStartSetter::GetPositionsSetting(); }
    virtual void GetRequiredPosSettings() = 0;
};

}  // namespace core
