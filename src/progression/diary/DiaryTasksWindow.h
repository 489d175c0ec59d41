#pragma once

#include "engine/scene/Component.h"

namespace progression {

// TODO
class DiaryTasksWindow final : public engine::Component {
public:
    void Show(int /*dollId*/) {}
};

}  // namespace progression
