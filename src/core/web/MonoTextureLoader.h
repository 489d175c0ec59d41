#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/utility/AbstractMonoSingleton.h"
#include "core/web/Texture2DExtensions.h"
#include "core/web/WebTypes.h"
#include "engine/async/Event.h"
#include "engine/async/Routine.h"

namespace core {

// One picture on its way, with everyone who waits for it.
struct TextureLoaderTask {
    std::string URL;
    engine::Event<const engine::Texture&> LoadComplete;
    engine::Event<> LoadError;

    void OnLoadComplete(const engine::Texture& texture) const { LoadComplete.Raise(texture); }
    void OnLoadError() const { LoadError.Raise(); }
};

// Keeps the pictures that were loaded by address, so that each is downloaded once however many views show it.
class MonoTextureLoader final : public AbstractMonoSingleton<MonoTextureLoader> {
public:
    using Loaded = std::function<void(const engine::Texture&)>;

    // A picture that is here already is handed over before this returns. Either callback may be empty, and neither is
    // called once the owner has ended. An address that makes no sense fails like a download; it does not throw. The
    // kind bounds the download's size; the first one asked for an address counts.
    static void Load(engine::Owner owner, const std::string& url, Loaded onLoaded,
                     CachingStrategy strategy = CachingStrategy::None, std::function<void()> onError = {},
                     engine::HttpAnswer kind = engine::HttpAnswer::Picture);
    static bool isTextureLoadedorLoading(const std::string& url);

    // A picture is not unloaded until every hold on it is released.
    static void HoldTexture(const std::string& url);
    static void UnholdTexture(const std::string& url);

    // Frees the picture, so whatever still shows it goes blank. False for one that is unknown or held.
    static bool UnloadTexture(const std::string& url);
    // Forgets the picture at the end of the frame, or when it comes, unless a view holds it by then. Whatever shows
    // it goes on showing it, and the next Load downloads it again.
    static void LetGo(const std::string& url);
    static void UnloadAllTexture();

    // Logs what the server says of the picture's age.
    static void GetLastModificationTime(const std::string& url);

private:
    void Download(const std::string& url, CachingStrategy strategy, engine::HttpAnswer kind);
    void OnDownloaded(const std::string& url, const engine::Texture& texture);
    void OnFailed(const std::string& url, const std::string& error);
    engine::Routine LetGoAtTheEndOfTheFrame();

    std::map<std::string, engine::Texture> loadedTextures;
    std::map<std::string, TextureLoaderTask> textureLoadQueue;
    std::map<std::string, int> heldTextures;
    std::set<std::string> toLetGo;
    std::set<std::string> toLetGoOnArrival;
};

}  // namespace core
