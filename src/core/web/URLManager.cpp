#include "core/web/URLManager.h"

#include "engine/assets/Resources.h"
#include "engine/data/Files.h"
#include "engine/net/Url.h"

namespace core {
namespace {

constexpr std::string_view BASE_ADDRESS = "http://localhost/";

// What the game itself keeps in the persistent data folder. Backups and drafts begin with the same names.
constexpr std::string_view OWN_FILES[] = {"save.json", "diary_save.json", "previews", "bundle-cache"};

bool IsOwnFile(std::string_view topName) {
    const std::string name = engine::ToLower(topName);
    return std::ranges::any_of(OWN_FILES, [&name](std::string_view own) { return name.starts_with(own); });
}

// A name with a leading dot is a way out of the folder, or a file that is just being replaced.
bool IsPlainName(std::string_view name) {
    return !name.starts_with('.') && !engine::Contains(name, "\\");
}

}  // namespace

std::string URLManager::GetCacheLocationFromUrl(const std::string& url) {
    const auto address = engine::Url::Parse(url);
    if (!address) {
        return {};
    }
    const auto names = SplitPath(address->Path(), engine::EmptyParts::Drop);
    if (names.empty() || IsOwnFile(names.front()) || !std::ranges::all_of(names, IsPlainName)) {
        return {};
    }
    return Local(names);
}

std::string URLManager::CombinePath(const std::vector<std::string>& parts) {
    std::filesystem::path path;
    for (const std::string& part : parts) {
        if (!part.empty()) {
            path /= part;
        }
    }
    return path;
}

std::string URLManager::Local(const std::vector<std::string>& parts) {
    return CombinePath({engine::Files::PersistentData(), CombinePath(parts)});
}

std::string URLManager::InStreamingAssets(const std::vector<std::string>& parts) {
    return CombinePath({engine::Resources::Folder(), CombinePath(parts)});
}

std::vector<std::string> URLManager::SplitPath(std::string_view path, engine::EmptyParts options) {
    return engine::Split(path, '/', options);
}

std::string URLManager::LevelUp(std::string_view path) {
    return std::string(path.substr(0, path.rfind('/')));
}

std::string URLManager::GetFileNameFromUrl(std::string_view url) {
    const auto base = engine::Url::Parse(BASE_ADDRESS);
    const auto address = base ? base->Resolve(url) : std::nullopt;
    return address ? SplitPath(engine::Url::Unescape(address->Path()), engine::EmptyParts::Keep).back() : "";
}

bool URLManager::CreatePath(const std::string& folder) {
    return engine::Files::CreateFolder(folder);
}

bool URLManager::BytesToFile(std::string_view bytes, const std::string& path) {
    return engine::Files::Replace(path, bytes, engine::Files::Durability::Disposable);
}

}  // namespace core
