/*
 * Finds or downloads each offer's picture and records its cache path in the shared offer, where a
 * waiting view can pick it up. Files already in the cache are used at once, and others are marked
 * only after the download has completed.
 */
#include "ads/creative/CrossPromoDownloader.h"

#include "core/web/WebAssetLoader.h"
#include "engine/data/Files.h"
#include "engine/data/Log.h"

namespace ads {
namespace {

void LogFailure(const CrossPromoCreativeOffer& offer) {
    engine::Log(offer.Name + " Crosspromo load fail");
}

// Marks the offer only if the file exists, so a completed download that left no file changes
// nothing.
bool TakeFromCache(CrossPromoCreativeOffer& offer, const std::string& path) {
    if (!engine::Files::Exists(path)) {
        return false;
    }
    offer.imageSpritePath = path;
    offer.isDownloadImage = true;
    return true;
}

}  // namespace

void CrossPromoDownloader::LoadCrossPromoImages(const CreativeOfferList& offers) {
    for (const auto& offer : offers) {
        LoadCrossPromoImage(offer);
    }
}

void CrossPromoDownloader::LoadCrossPromoImage(const std::shared_ptr<CrossPromoCreativeOffer>& offer) {
    const std::string path = GetCacheLocationFromUrl(offer->ImagePath);
    if (path.empty()) {
        LogFailure(*offer);
        return;
    }
    if (TakeFromCache(*offer, path)) {
        return;
    }
    // The loader is given the same function that produced path, so the completion callback looks
    // where the loader was told to store the file. Both callbacks hold the shared pointer, which
    // keeps the offer alive until they have run.
    core::WebAssetLoader::Unshared(offer->ImagePath, core::HttpMethod::Get)
        .AssetType(core::WebAssetContentType::Texture)
        .Caching(core::CachingStrategy::LocalFirst, GetCacheLocationFromUrl)
        .OnError(this, [offer](const core::FinishedRequest& /*failed*/) { LogFailure(*offer); })
        .OnCompleted(this, [offer, path] { TakeFromCache(*offer, path); })
        .Run();
}

std::string CrossPromoDownloader::GetCacheLocationFromUrl(const std::string& url) {
    return core::URLManager::GetCacheLocationFromUrl(url);
}

std::vector<std::string> CrossPromoDownloader::SplitPath(std::string_view path, engine::EmptyParts options) {
    return core::URLManager::SplitPath(path, options);
}

std::string CrossPromoDownloader::CombinePath(const std::vector<std::string>& parts) {
    return core::URLManager::CombinePath(parts);
}

}  // namespace ads
