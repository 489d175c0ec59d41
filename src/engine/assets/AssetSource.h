#pragma once

#include "engine/data/Json.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where one kind of asset lives and which endings its files have.
struct AssetKind {
    std::string_view folder;         // Without slashes at the ends; empty for the top.
    std::string_view extensions[3];  // With the dot, in order of preference.
};

inline constexpr AssetKind PICTURE_ASSET{"art", {".png", ".jpg"}};
inline constexpr AssetKind SOUND_ASSET{"sounds", {".ogg", ".wav"}};
inline constexpr AssetKind FONT_ASSET{"fonts", {".ttf", ".otf"}};
inline constexpr AssetKind LAYOUT_ASSET{"layouts", {".json"}};
inline constexpr AssetKind DOCUMENT_ASSET{"", {".json", ".txt"}};

// A set of named files: the shipped content (Resources) or a Bundle. Typed loaders take one, and so work on either.
//
// A *file* is a whole path within the source ("art/ui/close.png"); a *name* leaves out the kind's folder and the
// ending ("ui/close"). Both are only ever looked up in the source's index, so no text can reach outside it.
// Bytes are held in std::string. Sources belong to the main thread and are always owned by a shared_ptr.
class AssetSource : public std::enable_shared_from_this<AssetSource> {
public:
    virtual ~AssetSource() = default;
    AssetSource(const AssetSource&) = delete;
    AssetSource& operator=(const AssetSource&) = delete;

    // For messages.
    virtual const std::string& Name() const = 0;

    // Every file, sorted.
    virtual const std::vector<std::string>& AllFiles() const = 0;

    // The file that holds the named asset. The shipped content wants the exact name. A bundle ignores case, and
    // also accepts any tail of a path ("close").
    virtual std::optional<std::string> Find(std::string_view name, const AssetKind& kind) const = 0;

    // Throws DataError, naming the file, if it is missing or damaged.
    virtual std::string Read(std::string_view file) const = 0;
    Json ReadJson(std::string_view file) const;

    bool Exists(std::string_view file) const;

    // The files below a folder, at any depth, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    // A file as messages should name it: "salon: art/table.png".
    std::string Describe(std::string_view file) const;

    // The T loaded earlier under this key, or else what `load()` returns (a shared_ptr<T>), which is kept unless it
    // is null. `load` may use the cache itself. An asset must hold all it needs: it may outlive its source.
    template <class T, class Loader>
    std::shared_ptr<T> Cached(std::string_view key, Loader&& load) {
        CacheKey cacheKey{&TYPE_TAG<std::remove_const_t<T>>, key};
        if (const auto found = cache.find(cacheKey); found != cache.end()) {
            return std::static_pointer_cast<T>(found->second);
        }
        std::shared_ptr<T> asset = load();
        if (asset) {
            cache[std::move(cacheKey)] = std::const_pointer_cast<std::remove_const_t<T>>(asset);
        }
        return asset;
    }

    // Frees the cached assets that nobody else holds.
    void ReleaseUnused();

    // Forgets every cached asset; those still held elsewhere live on.
    void ClearCache();

protected:
    AssetSource() = default;

private:
    using CacheKey = std::pair<const void*, std::string>;

    template <class T>
    static constexpr char TYPE_TAG = 0;

    std::map<CacheKey, std::shared_ptr<void>> cache;
};

// While it lives, assets asked for by name alone are looked for in this source first. A layout or record that is
// read from a bundle under a scope thus finds the bundle's own sprites and sounds, and the shipped ones otherwise.
// Scopes nest. Never hold one across a co_await.
class AssetScope {
public:
    explicit AssetScope(AssetSource& source);
    ~AssetScope();
    AssetScope(const AssetScope&) = delete;
    AssetScope& operator=(const AssetScope&) = delete;

    // The sources to search, in order: the innermost scope first and the shipped content last.
    static std::vector<AssetSource*> Sources();

    // The first of those that has the asset, or null.
    static AssetSource* SourceOf(std::string_view name, const AssetKind& kind);

private:
    std::shared_ptr<AssetSource> source;
};

}  // namespace engine
