#pragma once

#include "core/utility/Initializable.h"
#include "engine/data/Color.h"

namespace dressup {

class SelectColorButtonsContainer;

// The skin swatches, which take the item strip's place in the skin category.
class SkinColorPickHandler final : public core::Initializable {
public:
    // Marks the swatch of the doll's skin, if there is one.
    void Prepare();
    void SetColor(engine::Color color);

private:
    void OnBind() override;
    void _init() override;

    engine::Ref<SelectColorButtonsContainer> buttonsContainer;
};

}  // namespace dressup
