#include "core/behaviours/Clickable.h"

namespace core {

ENGINE_COMPONENT(Clickable);

void Clickable::OnPointerClick(const engine::PointerEvent& /*event*/) {
    const auto action = OnClick;  // The action may assign another.
    action();
}

}  // namespace core
