#pragma once

#include "core/windows/BaseWindow.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace core {
class LocalizableText;
}  // namespace core

namespace progression {

// Greets a newly adopted pet, or invites a doll that has none to get one.
class NewPetCongratulationsWindow final : public core::BaseWindow {
public:
    // With the empty sprite it is the invitation.
    void Show(const engine::Sprite& sprite);

private:
    using BaseWindow::Show;

    void OnBind() override;
    void _init() override;

    engine::Ref<engine::Image> image;
    engine::Ref<core::LocalizableText> title;
    engine::Ref<core::LocalizableText> text;
    engine::Ref<core::LocalizableText> okText;
};

}  // namespace progression
