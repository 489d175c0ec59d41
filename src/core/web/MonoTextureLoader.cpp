#include "core/web/MonoTextureLoader.h"

#include <utility>

#include "core/logging/DebugLog.h"
#include "core/logging/PerformanceLogger.h"
#include "core/web/WebAssetLoader.h"

namespace core {

void MonoTextureLoader::Load(engine::Owner owner, const std::string& url, Loaded onLoaded, CachingStrategy strategy,
                             std::function<void()> onError, engine::HttpAnswer kind) {
    [[maybe_unused]] const auto sample = PerformanceLogger::Sample("MonoTextureLoader.Load");
    MonoTextureLoader& loader = *Instance();
    if (const auto stored = loader.loadedTextures.find(url); stored != loader.loadedTextures.end() && stored->second) {
        if (onLoaded) {
            onLoaded(engine::Texture(stored->second));
        }
        return;
    }

    const auto [entry, isNew] = loader.textureLoadQueue.try_emplace(url, TextureLoaderTask{url});
    if (onLoaded) {
        entry->second.LoadComplete.Subscribe(owner, std::move(onLoaded));
    }
    if (onError) {
        entry->second.LoadError.Subscribe(owner, std::move(onError));
    }
    if (isNew) {
        loader.Download(url, strategy, kind);
    }
}

void MonoTextureLoader::Download(const std::string& url, CachingStrategy strategy, engine::HttpAnswer kind) {
    if (!engine::Url::Parse(url)) {
        OnFailed(url, "no absolute address");
        return;
    }
    // A pending request of another kind for the same address would never deliver a picture.
    WebAssetLoader::Unshared(url, HttpMethod::Get)
        .AssetType(WebAssetContentType::Texture)
        .Holds(kind)
        .Caching(strategy, URLManager::GetCacheLocationFromUrl)
        .OnTextureReceived(this, [this, url](const engine::Texture& texture) { OnDownloaded(url, texture); })
        .OnError(this, [this, url](const FinishedRequest& failed) { OnFailed(url, failed.error); })
        .Run();
}

void MonoTextureLoader::OnDownloaded(const std::string& url, const engine::Texture& texture) {
    loadedTextures[url] = texture;
    textureLoadQueue.extract(url).mapped().OnLoadComplete(texture);
    if (toLetGoOnArrival.erase(url) > 0 && !heldTextures.contains(url)) {
        loadedTextures.erase(url);
    }
}

void MonoTextureLoader::OnFailed(const std::string& url, const std::string& error) {
    DebugLog::LogWarningFormat("WWW download error {} @ {}", error, url);
    toLetGoOnArrival.erase(url);
    textureLoadQueue.extract(url).mapped().OnLoadError();
}

bool MonoTextureLoader::isTextureLoadedorLoading(const std::string& url) {
    return Instance()->loadedTextures.contains(url) || Instance()->textureLoadQueue.contains(url);
}

void MonoTextureLoader::HoldTexture(const std::string& url) {
    engine::Log("Hold texture " + url);
    ++Instance()->heldTextures[url];
}

void MonoTextureLoader::UnholdTexture(const std::string& url) {
    engine::Log("Unhold texture " + url);
    const auto loader = Instance();
    if (loader && --loader->heldTextures[url] <= 0) {
        loader->heldTextures.erase(url);
    }
}

bool MonoTextureLoader::UnloadTexture(const std::string& url) {
    // Views let go of their pictures while the game closes, perhaps after the loader has gone.
    const auto loader = Instance();
    if (!loader) {
        return false;
    }
    for (const auto& [storedUrl, texture] : loader->loadedTextures) {
        engine::Log("loadedTexture: " + storedUrl);
    }
    if (!loader->loadedTextures.contains(url)) {
        engine::LogWarning("Cannot unload unknown texture " + url);
        return false;
    }
    if (loader->heldTextures.contains(url)) {
        return false;
    }
    loader->loadedTextures.extract(url).mapped().Destroy();
    return true;
}

void MonoTextureLoader::LetGo(const std::string& url) {
    const auto loader = Instance();
    if (!loader) {
        return;
    }
    if (loader->toLetGo.empty()) {
        loader->StartRoutine(loader->LetGoAtTheEndOfTheFrame());
    }
    loader->toLetGo.insert(url);
}

// A view that is made again in the same frame, as a list's rows are, holds its picture by then and keeps it.
engine::Routine MonoTextureLoader::LetGoAtTheEndOfTheFrame() {
    co_await engine::NextFrame();
    for (const std::string& url : std::exchange(toLetGo, {})) {
        if (heldTextures.contains(url)) {
            continue;
        }
        if (textureLoadQueue.contains(url)) {
            toLetGoOnArrival.insert(url);
        } else {
            loadedTextures.erase(url);
        }
    }
}

void MonoTextureLoader::UnloadAllTexture() {
    const auto snapshot = Instance()->loadedTextures;
    for (const auto& [url, texture] : snapshot) {
        UnloadTexture(url);
    }
}

void MonoTextureLoader::GetLastModificationTime(const std::string& url) {
    const engine::Owner loader = &*Instance();
    WebAssetLoader::Head(url)
        .OnSuccess(loader,
                   [](const FinishedRequest& head) {
                       engine::Log("LastModificationTime: " + head.Header("Last-Modified").value_or(""));
                   })
        .OnError(loader,
                 [url](const FinishedRequest& failed) {
                     DebugLog::LogWarningFormat("WWW head download error {} @ {}", failed.error, url);
                 })
        .OnCompleted(loader, [] { engine::Log("GetLastModificationTime OnCompleted"); })
        .Run();
}

}  // namespace core
