#include <deque>

#include "core/localization/LocalizationManager.h"
#include "engine/async/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopServices.h"

namespace app {
namespace {

constexpr float FADE_SECONDS = 0.2F;

}  // namespace

// Draws the toasts that a phone's system would, one after another. The bubble hangs from "top" or "bottom".
class ToastView final : public engine::Component {
private:
    void OnBind() override {
        bubble = Require<engine::CanvasGroup>("bubble");
        message = Require<engine::Text>("message");
    }

    void OnCreate() override { platform::OnDesktopToast().Subscribe(this, &ToastView::Enqueue); }

    void Enqueue(const platform::Toast& toast) {
        // Or a flurry of taps would keep the same words on the screen for a minute.
        if (!queue.empty() && queue.back().message == toast.message) return;
        queue.push_back(toast);
        if (queue.size() == 1) StartRoutine(ShowQueue());
    }

    engine::Routine ShowQueue() {
        for (; !queue.empty(); queue.pop_front()) {
            const std::string& keyOrText = queue.front().message;
            message->SetText(core::LocalizationManager::GetTextByKey(keyOrText, keyOrText));
            bubble->GetNode().SetParent(Require(queue.front().IsAtTop() ? "top" : "bottom"));
            bubble->SetActive(true);
            co_await engine::TweenAlpha(bubble, 1, FADE_SECONDS);
            co_await engine::Seconds(queue.front().Seconds());
            co_await engine::TweenAlpha(bubble, 0, FADE_SECONDS);
            bubble->SetActive(false);
        }
    }

    engine::Ref<engine::CanvasGroup> bubble;
    engine::Ref<engine::Text> message;
    std::deque<platform::Toast> queue;
};

ENGINE_COMPONENT(ToastView);

}  // namespace app
