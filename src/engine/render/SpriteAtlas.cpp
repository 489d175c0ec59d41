/*
 * Builds named sets of sprites from one asset source and looks sprites up in them. Load finds the
 * atlas file, and the constructor turns its list into sprites, or takes every picture of the
 * source when the list is empty. Request instead asks the listeners of onRequested for a set that
 * they hold.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/assets/AssetSource.h"

#include <algorithm>

namespace engine {
namespace {

constexpr AssetKind ATLAS_ASSET{"", {".spriteatlas"}};

std::vector<std::string> ListedPaths(AssetSource& source, const std::string& file) {
    const std::string text = source.Read(file);
    // Blank text is not valid JSON, so it is settled before parsing.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        return {};
    }
    const Json document = Json::Parse(text, source.Describe(file));
    std::vector<std::string> paths;
    for (const Json& path : (document.IsObject() ? document["sprites"] : document).Items()) {
        paths.push_back(path.AsString());
    }
    return paths;
}

std::vector<std::string> AllPicturePaths(const AssetSource& source) {
    const std::string folder = std::string(PICTURE_ASSET.folder) + '/';
    std::vector<std::string> paths;
    for (std::string_view file : source.AllFiles()) {
        if (file.ends_with(".png") || file.ends_with(".jpg")) {
            // "ui/coin.png" inside the picture folder is listed as "ui/coin", while a picture
            // elsewhere keeps its folders.
            file.remove_prefix(file.starts_with(folder) ? folder.size() : 0);
            paths.emplace_back(file.substr(0, file.rfind('.')));
        }
    }
    return paths;
}

}  // namespace

SpriteAtlas::SpriteAtlas(AssetSource& source, const std::string& file) {
    const std::string stem = file.substr(0, file.rfind('.'));
    name = stem.substr(stem.rfind('/') + 1);

    const std::vector<std::string> listed = ListedPaths(source, file);
    for (const std::string& path : listed.empty() ? AllPicturePaths(source) : listed) {
        sprites.push_back(Sprite::Load(source, path));
        // One missing sprite fails the whole atlas, so a caller does not get a partly filled one.
        if (!sprites.back()) {
            throw DataError(source.Describe(file), "there is no sprite \"" + path + '"');
        }
    }
}

std::optional<SpriteAtlas> SpriteAtlas::Load(AssetSource& source, std::string_view name) {
    const std::optional<std::string> file = source.Find(name, ATLAS_ASSET);
    return file ? std::optional(SpriteAtlas(source, *file)) : std::nullopt;
}

std::optional<SpriteAtlas> SpriteAtlas::Request(std::string_view name) {
    std::optional<SpriteAtlas> answer;
    // Listeners fill in the answer through the reference; if none does, it stays empty.
    onRequested.Raise(name, answer);
    return answer;
}

Sprite SpriteAtlas::GetSprite(std::string_view spriteName) const {
    // With both "ui/coin" and "map/coin" in the set, "coin" finds the one listed first.
    const auto found = std::ranges::find(sprites, spriteName, &Sprite::Name);
    return found == sprites.end() ? Sprite() : *found;
}

}  // namespace engine
