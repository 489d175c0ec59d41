#pragma once

#include <utility>

#include "engine/scene/Component.h"

namespace core {

// A component whose set-up runs once: when it starts, or earlier when someone first asks for it.
class Initializable : public engine::Component {
public:
    void Init() {
        if (!std::exchange(_initialized, true)) {
            _init();
        }
    }

protected:
    virtual void _init() {}
    void OnStart() override { Init(); }

private:
    bool _initialized = false;
};

}  // namespace core
