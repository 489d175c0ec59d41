/*
 * Holds what the sources of assets have in common: lookups in the file index, the cache, and the
 * stack of scopes. Exists and List search by halves, so they rely on AllFiles being sorted.
 * AssetScope pushes its source on a shared stack, which SourceOf searches from the newest down.
 */
#include "engine/assets/AssetSource.h"

#include "engine/assets/Resources.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<AssetSource*> scopedSources;

}  // namespace

Json AssetSource::ReadJson(std::string_view file) const {
    return Json::Parse(Read(file), Describe(file));
}

bool AssetSource::Exists(std::string_view file) const {
    return std::binary_search(AllFiles().begin(), AllFiles().end(), file);
}

std::vector<std::string> AssetSource::List(std::string_view folder) const {
    std::string prefix(folder);
    // The slash keeps "art" from also matching "artwork/a.png".
    if (!prefix.empty() && !prefix.ends_with('/')) {
        prefix += '/';
    }
    const auto first = std::ranges::lower_bound(AllFiles(), prefix);
    const auto isInside = [&](const std::string& file) { return file.starts_with(prefix); };
    return {first, std::find_if_not(first, AllFiles().end(), isInside)};
}

std::string AssetSource::Describe(std::string_view file) const {
    return Name() + ": " + std::string(file);
}

// A count of 1 means that only the cache holds the asset.
void AssetSource::ReleaseUnused() {
    // Freeing one asset may leave another unused.
    while (std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void AssetSource::ClearCache() {
    cache.clear();
}

// Sharing ownership keeps the source alive for as long as the stack points to it.
AssetScope::AssetScope(AssetSource& source) : source(source.shared_from_this()) {
    scopedSources.push_back(&source);
}

AssetScope::~AssetScope() {
    // Takes off whatever is on top, so scopes must end in the reverse order of their start.
    scopedSources.pop_back();
}

std::vector<AssetSource*> AssetScope::Sources() {
    std::vector<AssetSource*> sources(scopedSources.rbegin(), scopedSources.rend());
    sources.push_back(&Resources::Source());
    return sources;
}

AssetSource* AssetScope::SourceOf(std::string_view name, const AssetKind& kind) {
    for (AssetSource* source : Sources()) {
        if (source->Find(name, kind)) {
            return source;
        }
    }
    return nullptr;
}

}  // namespace engine
