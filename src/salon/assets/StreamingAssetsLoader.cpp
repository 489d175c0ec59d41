/*
 * Reads single assets out of bundles and hands each to a callback as an optional. The public
 * loaders go through LoadBundle, which waits a frame and then calls ReadAsset; that logs a
 * DataError and returns an empty optional. Whether a missing asset ends the loading is up to the
 * callback: if it throws, LoadTogether holds the exception until the other loads are done.
 */
#include "salon/assets/StreamingAssetsLoader.h"

#include "engine/assets/Bundle.h"
#include "engine/data/DataError.h"
#include "engine/data/Log.h"
#include "salon/assets/FileNamesAndExtensions.h"

namespace salon {

namespace {

// Swallows the exception after noting it, so that one failed load doesn't cut the others short.
// The pointer is shared by all the loads of a group, and the first to fail fills it.
Routine KeepFailure(Routine load, std::shared_ptr<std::exception_ptr> firstFailure) {
    try {
        co_await std::move(load);
    } catch (...) {
        if (!*firstFailure) {
            *firstFailure = std::current_exception();
        }
    }
}

// ReadAsset picks among these overloads by the type of its optional.
void Take(engine::Bundle& bundle, std::string_view name, std::optional<engine::SpriteAtlas>& atlas) {
    atlas = engine::SpriteAtlas::Load(bundle, name);
}

void Take(engine::Bundle& bundle, std::string_view name, std::optional<engine::Template>& layout) {
    layout = engine::Template::Load(bundle, name);
}

void Take(engine::Bundle& bundle, std::string_view name, std::optional<engine::AudioClip>& clip) {
    // A clip that tests false leaves the optional empty, so ReadAsset reports it as missing.
    if (engine::AudioClip loaded = engine::AudioClip::Load(bundle, name)) {
        clip = std::move(loaded);
    }
}

template <class T>
std::optional<T> ReadAsset(const std::string& bundleName, const std::string& assetName) {
    std::shared_ptr<engine::Bundle> bundle;
    std::optional<T> asset;
    try {
        bundle = engine::Bundle::FromResources(bundleName);
        Take(*bundle, assetName, asset);
    } catch (const engine::DataError& error) {
        engine::LogWarning(error.what());
    }
    // Tells the two failures apart: bundle is still null if opening it threw, but set if Take
    // threw or found nothing.
    if (!bundle) {
        engine::LogError("Failed to load AssetBundle: {}", bundleName);
    } else if (!asset) {
        engine::LogError("Failed to load assetRequest: {}", assetName);
    }
    return asset;
}

}  // namespace

Routine LoadTogether(std::vector<Routine> loads) {
    const auto firstFailure = std::make_shared<std::exception_ptr>();
    for (Routine& load : loads) {
        load = KeepFailure(std::move(load), firstFailure);
    }
    co_await engine::WhenAll(std::move(loads));
    if (*firstFailure) {
        std::rethrow_exception(*firstFailure);
    }
}

// The strings are taken by value because the routine outlives the call that made it. T is deduced
// from the callback's type.
template <class T>
Routine StreamingAssetsLoader::LoadBundle(std::string bundleName, std::string assetName,
                                          Callback<T> onRequestComplete) {
    co_await engine::NextFrame();  // Lets the tap show first.
    onRequestComplete(ReadAsset<T>(bundleName, assetName));
}

Routine StreamingAssetsLoader::LoadSpriteAtlas(std::string bundleName, std::string assetName,
                                               Callback<engine::SpriteAtlas> onRequestComplete) const {
    return LoadBundle(std::move(bundleName), std::move(assetName), std::move(onRequestComplete));
}

Routine StreamingAssetsLoader::LoadParticleSystem(std::string bundleName, std::string assetName,
                                                  Callback<engine::Template> onRequestComplete) const {
    return LoadBundle(std::move(bundleName), std::move(assetName), std::move(onRequestComplete));
}

Routine StreamingAssetsLoader::LoadAudioClip(const std::vector<std::string>& names,
                                             const Callback<engine::AudioClip>& onRequestComplete) const {
    std::vector<Routine> loads;
    loads.reserve(names.size());
    for (const std::string& name : names) {
        loads.push_back(LoadBundle(FileNamesAndExtensions::AudioClipBundleName(name), name, onRequestComplete));
    }
    return LoadTogether(std::move(loads));
}

}  // namespace salon
