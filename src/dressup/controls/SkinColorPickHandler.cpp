/*
 * Fills a strip of swatches with the configured skin colours and hands each colour the strip
 * reports to the editor. Prepare is the way in: it makes sure the strip is set up, then marks the
 * current skin without reporting it back.
 */
#include "dressup/controls/SkinColorPickHandler.h"

#include <array>

#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "dressup/controls/SelectColorButtonsContainer.h"
#include "dressup/editor/DollEditorManager.h"

namespace dressup {

ENGINE_COMPONENT(SkinColorPickHandler);

namespace {

constexpr std::array FALLBACK_COLORS{"#f9d7cc", "#f3d2b8", "#f8dfdd", "#f9d6c8", "#f5ebd9", "#f4b19b",
                                     "#ebad80", "#eb9f86", "#d2a889", "#9d6147", "#ff94db", "#a8d1cc",
                                     "#63ee78", "#ffeb74", "#faaf3a", "#ff6671"};

}  // namespace

void SkinColorPickHandler::OnBind() {
    buttonsContainer = Require<SelectColorButtonsContainer>();
}

void SkinColorPickHandler::_init() {
    const core::GameConfiguration& configuration = core::Configuration();
    for (const std::string_view html : configuration.skinColors) buttonsContainer->AddColor(html);
    // The built-in colours replace an empty list; they are not added to a configured one.
    if (configuration.skinColors.empty()) {
        for (const std::string_view html : FALLBACK_COLORS) buttonsContainer->AddColor(html);
    }
    // Subscribed before the build, so a swatch selected during ReInit can reach the editor too.
    buttonsContainer->OnSelect.Subscribe(this, &SkinColorPickHandler::SetColor);
    buttonsContainer->ReInit();
    // This must follow ReInit, as it colours just the buttons that exist at that moment.
    buttonsContainer->SetOutlineColor(configuration.additionalDarkColor);
}

void SkinColorPickHandler::Prepare() {
    Init();
    buttonsContainer->ShowColor(Editor().GetSkinColor());
}

void SkinColorPickHandler::SetColor(engine::Color color) {
    Editor().SetSkinColor(color);
}

}  // namespace dressup
