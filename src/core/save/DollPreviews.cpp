/*
 * Keeps one PNG for each doll in a folder of the persistent data, with the doll's id as the link
 * between them. Whoever changes ids must therefore call Renumber, or Load finds another doll's
 * picture.
 */
#include "core/save/DollPreviews.h"

#include "core/records/DollData.h"
#include "engine/data/Files.h"
#include "engine/data/Log.h"

namespace core {
namespace {

using engine::Files;

// Goes after the whole name: "3.png" becomes "3.pngtmp", which no longer ends in ".png" and is not
// what PathOf gives.
constexpr const char* SET_ASIDE_SUFFIX = "tmp";

std::string Folder() {
    return Files::Join(Files::PersistentData(), "previews");
}

void Move(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        engine::LogError("Cannot move {}: {}", from, error.message());
    }
}

}  // namespace

std::string DollPreviews::PathOf(int dollId) {
    return Files::Join(Folder(), fmt::format("{}.png", dollId));
}

void DollPreviews::Load(DollData& doll) {
    const std::string path = PathOf(doll.id);
    auto bytes = Files::Read(path);
    if (!bytes) {
        return;
    }
    try {
        // A full cabinet holds fifty pictures, of which the first frame shows a few.
        auto texture = engine::Texture::DecodeLater(std::move(*bytes), path);
        texture.SetName(fmt::format("dollPreview_{}", doll.id));
        doll.sprite = engine::Sprite(texture, engine::Vec2(0, 0));
        doll.sprite.SetName(fmt::format("dollPreviewSprite_{}", doll.id));
        doll.loaded = true;
    } catch (const engine::DataError& error) {
        engine::LogWarning(error.what());
    }
}

bool DollPreviews::Write(int dollId, std::string_view png) {
    return Files::Replace(PathOf(dollId), png);
}

void DollPreviews::Delete(int dollId) {
    Files::Delete(PathOf(dollId));
}

// Takes two passes because old and new ids can overlap. With oldIds {1, 0}, moving 1.png straight
// to 0.png would replace the picture still to be moved to 1.png.
void DollPreviews::Renumber(const std::vector<int>& oldIds) {
    for (const std::string& path : Files::List(Folder())) {
        if (path.ends_with(".png")) {
            Move(path, path + SET_ASIDE_SUFFIX);
        }
    }
    int newId = 0;
    for (const int oldId : oldIds) {
        if (const std::string setAside = PathOf(oldId) + SET_ASIDE_SUFFIX; Files::Exists(setAside)) {
            Move(setAside, PathOf(newId));
        }
        // Counts dolls without a picture too, so that the id stays the place in the list.
        ++newId;
    }
}

}  // namespace core
