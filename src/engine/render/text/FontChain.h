#pragma once

#include "engine/render/Font.h"
#include "engine/render/text/FontFace.h"

#include <vector>

namespace engine {

// A font and those that stand in for it. A stand-in is opened when a character first needs it.
class FontChain {
public:
    struct Match {
        FontFace* face = nullptr;  // Lives as long as the chain. Null when there is no font at all.
        GlyphMetrics metrics;      // Of the first font's sign for a missing character, if none has this one.
    };

    explicit FontChain(const Font& font);

    Match Find(char32_t character);

private:
    bool OpenNextStandIn();

    std::vector<std::shared_ptr<FontFace>> faces;
};

}  // namespace engine
