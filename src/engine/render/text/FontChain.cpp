#include "engine/render/text/FontChain.h"

#include "engine/assets/Resources.h"
#include "engine/data/Lists.h"
#include "engine/data/Log.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

// Text is shaped while it is drawn, where a damaged stand-in must not end the frame. It is reported once, not at
// every text that looks for it, whether it was looked for as the default or among the others.
Font ShippedFont(std::string_view name) {
    try {
        return Font::Load(Resources::Source(), name);
    } catch (const DataError& error) {
        static std::mutex guard;
        static std::set<std::string, std::less<>> reported;
        const std::scoped_lock lock(guard);
        if (reported.emplace(error.what()).second) {
            LogException(error);
        }
        return {};
    }
}

}  // namespace

FontChain::FontChain(const Font& font) {
    if (font) {
        faces.push_back(font.face);
    }
}

FontChain::Match FontChain::Find(char32_t character) {
    for (std::size_t i = 0; i < faces.size() || OpenNextStandIn(); ++i) {
        if (const GlyphMetrics& metrics = faces[i]->Measure(character); metrics.glyph != 0) {
            return {faces[i].get(), metrics};
        }
    }
    return faces.empty() ? Match{} : Match{faces.front().get(), faces.front()->Measure(character)};
}

bool FontChain::OpenNextStandIn() {
    const auto open = [&](std::string_view name) {
        const Font font = ShippedFont(name);
        const bool isNew = font && !Holds(faces, font.face);
        if (isNew) {
            faces.push_back(font.face);
        }
        return isNew;
    };
    if (faces.size() < 2 && open(Font::DEFAULT_NAME)) {
        return true;
    }
    return std::ranges::any_of(Resources::List(FONT_ASSET.folder),
                               [&](const std::string& file) { return open(file.substr(0, file.rfind('.'))); });
}

}  // namespace engine
