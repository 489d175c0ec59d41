#include "core/game/GManager.h"
#include "engine/ui/Button.h"
#include "events/bridge/GameEventApiBridge.h"

namespace events {

// For developers: a tap counts as one look finished for the running event.
class DebugButtonCompleteSubTask final : public engine::Component {
private:
    void OnBind() override { btn = Require<engine::Button>(); }
    void OnEnable() override {
        btn->onClick.Subscribe(engine::Owner::WhileEnabled(this),
                               [] { core::Game().gameEventApiBridge->OnDressUpTaskComplete(); });
    }

    engine::Ref<engine::Button> btn;
};

ENGINE_COMPONENT(DebugButtonCompleteSubTask);

}  // namespace events
