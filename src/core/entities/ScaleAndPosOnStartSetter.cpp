/*
 * Picks one of the position sets by the screen's height divided by its width. Init stores a copy
 * of the sets and has to come first. GetPositionsSetting then chooses on its first call and keeps
 * the result, while SetPositionsSetting measures the screen again.
 */
#include "core/entities/ScaleAndPosOnStartSetter.h"

#include "engine/render/Screen.h"

#include <stdexcept>

namespace core {

namespace {

struct Shape {
    float tallestRatio;
    PositionsSetting PositionsSettings::* setting;
};

// Limits must rise from row to row, since the first one that is not exceeded wins. A screen of
// 1080 by 1920 has a ratio of about 1.78, passes 1.4 and 1.61, and stops at 1.8 with ratio9X16.
constexpr Shape SHAPES[] = {{1.4F, &PositionsSettings::ratio3X4},
                            {1.61F, &PositionsSettings::ratio10X16},
                            {1.8F, &PositionsSettings::ratio9X16},
                            {2.1F, &PositionsSettings::ratio9X18}};

}  // namespace

void ScaleAndPosOnStartSetter::Init(const PositionsSettings& settings) {
    _listPositionsSettings = settings;
    _positionsSetting.reset();
}

const PositionsSetting& ScaleAndPosOnStartSetter::GetPositionsSetting() {
    return _positionsSetting ? *_positionsSetting : _positionsSetting.emplace(ChooseDataAccordingResolution());
}

void ScaleAndPosOnStartSetter::SetPositionsSetting() {
    _positionsSetting = ChooseDataAccordingResolution();
}

const PositionsSetting& ScaleAndPosOnStartSetter::ChooseDataAccordingResolution() {
    if (!_listPositionsSettings) {
        throw std::logic_error("The positions settings have not been set");
    }
    const float ratio = engine::Screen::Size().y / engine::Screen::Size().x;
    if (ratio <= 0) {
        throw std::invalid_argument("The screen has no height");
    }
    for (const Shape& shape : SHAPES) {
        if (ratio <= shape.tallestRatio) {
            return *_listPositionsSettings.*shape.setting;
        }
    }
    return _listPositionsSettings->ratio9X20;
}

}  // namespace core
