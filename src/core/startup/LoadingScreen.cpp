/*
 * Shows progress as a number, a bar and a line of text on nodes looked up in OnBind, which has to
 * run before the setters are used.
 */
#include "core/startup/LoadingScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace core {

ENGINE_COMPONENT(LoadingScreen);

void LoadingScreen::OnBind() {
    descriptionText = Require<engine::Text>("descriptionText");
    percentText = Require<engine::Text>("percentText");
    fillBar = Require("fillBar");
    frameBar = Require("frameBar");
}

void LoadingScreen::SetPercentValue(int value) {
    percentText->SetText(fmt::format("{}%", value));
    // The frame's width stands for 100 percent: in a frame 400 wide, a value of 25 makes the fill
    // 100 wide. Values outside 0 to 100 are not clamped.
    fillBar->SetSize({frameBar->Size().x * static_cast<float>(value) / 100, fillBar->Size().y});
}

void LoadingScreen::SetDescriptionText(std::string text) {
    descriptionText->SetText(std::move(text));
}

void LoadingScreen::SetColor(engine::Color color) {
    descriptionText->SetColor(color);
    percentText->SetColor(color);
    fillBar->Require<engine::Image>()->SetColor(color);
    frameBar->Require<engine::Image>()->SetColor(color);
}

}  // namespace core
