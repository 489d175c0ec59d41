#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Text;

// Shows the texts of a row, or of a window's buttons, at one size: the largest at which every one of them fits. Where
// one word must shrink, its neighbours shrink with it, so that the row does not read as a mix of sizes. Hidden texts
// and empty ones take no part.
//
// Layout: "texts", the names of the nodes below this one whose texts share the size; all texts below it by default.
class TextSizeGroup final : public Component {
private:
    void Configure(Settings& settings) override;
    void OnLayout() override;

    std::vector<Ref<Text>> Members() const;  // Those shown.

    std::vector<std::string> names;
};

}  // namespace engine
