/*
 * Registers effects from the built-in settings and then from the server, and finds them by id. The
 * server's catalogue is fetched first, then its bundles one after another, and each effect read
 * from them passes through AddEffectToDict like the built-in ones. That method feeds the lookup
 * map, the ordered list of ids and the editor's catalogue together, so the game's
 * dollEditorManager must exist before a loader is constructed.
 */
#include "contests/effects/DollEffectsLoader.h"

#include "contests/effects/DollEffectsManager.h"
#include "contests/effects/DollEffectsRemoteSettings.h"
#include "core/configuration/ApplicationSettingsObject.h"
#include "core/game/GManager.h"
#include "core/records/ItemNames.h"
#include "core/web/Documents.h"
#include "core/web/WebAssetLoader.h"
#include "dressup/doll/Doll.h"
#include "dressup/editor/DollEditorManager.h"
#include "engine/assets/Bundle.h"
#include "engine/data/Log.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"

namespace contests {
namespace {

using core::WebAssetLoader;

// Applies to the catalogue's request only; the bundles' requests set no timeout.
constexpr int CATALOGUE_TIMEOUT = 5;
constexpr std::string_view EFFECT_ASSET = "effectInfo";

void AddEditorItem(const DollEffectInfo& effect) {
    dressup::Catalogue& catalogue = *core::Game().dollEditorManager;
    const auto item = std::make_shared<core::FeatureItem>();
    item->category = dressup::Doll::CATEGORY_EFFECTS;
    item->id = effect.id;
    item->name = core::ItemName(item->category, item->id);
    item->accessType = effect.itemAccessType;
    // An item already in the catalogue under this name is kept, and the new one is dropped.
    if (!catalogue.GetFeatureItem(item->name)) {
        catalogue.featureItems.push_back(item);
    }
}

// Throws DataError unless the bundle holds an effect that can be played.
DollEffectInfo ReadEffect(engine::Bundle& bundle) {
    const auto file = bundle.Find(EFFECT_ASSET, engine::DOCUMENT_ASSET);
    if (!file) {
        throw engine::DataError(bundle.Name(), "holds no effectInfo");
    }
    const engine::AssetScope scope(bundle);
    auto effect = engine::ReadAs<DollEffectInfo>(bundle.ReadJson(*file));
    // The views play exactly this animation in a loop, so an effect without it, or with one of no
    // length, is refused before it can be registered.
    if (effect.id.empty() || effect.spineAnimation.Duration(DollEffectsManager::AnimationName) <= 0) {
        throw engine::DataError(bundle.Describe(*file), "an effect needs an id and an animation");
    }
    return effect;
}

}  // namespace

DollEffectsLoader::DollEffectsLoader(DollEffectsLocalSettings builtIn) : localSettings(std::move(builtIn)) {
    for (const DollEffectInfo& effect : localSettings.dollEffectInfos) {
        AddEffectToDict(effect);
    }
}

void DollEffectsLoader::AddEffectToDict(DollEffectInfo effect) {
    // Checked before anything is added, so a duplicate leaves no trace in the catalogue or the
    // list of ids.
    if (dollEffects.contains(effect.id)) {
        engine::LogError("{} key already exist in effects dictionary", effect.id);
        return;
    }
    AddEditorItem(effect);
    effectIds.push_back(effect.id);
    // The key is taken from the list's copy because effect, with its id, is moved from in the same
    // call.
    dollEffects.emplace(effectIds.back(), std::move(effect));
}

const DollEffectInfo* DollEffectsLoader::GetDollEffectInfo(const std::string& effectId) const {
    if (effectId.empty()) {
        return nullptr;
    }
    const auto found = dollEffects.find(effectId);
    if (found == dollEffects.end()) {
        engine::LogError("Dictionary does not contains effect with id \"{}\"", effectId);
        return nullptr;
    }
    // A std::map leaves its elements in place when others are added, so this pointer stays good
    // while more bundles arrive.
    return &found->second;
}

engine::Routine DollEffectsLoader::LoadEffectsFromServer() {
    const std::optional<DollEffectsRemoteSettings> catalogue = co_await LoadCatalogue();
    // Set whatever the outcome, so that those who wait for the catalogue do not wait forever after
    // a failure. effectsLoaded stays false in that case.
    configLoaded = true;
    if (!catalogue) {
        co_return;
    }
    // Each bundle is awaited before the next is requested, so new ids join the sequence in the
    // catalogue's order.
    for (const core::UpdateData& entry : catalogue->dollEffectsMetaInfo) {
        // The try is inside the loop, so a bad address costs only its own entry. Of three entries
        // with a bad second one, the first and third are still loaded, and effectsLoaded becomes
        // true.
        try {
            co_await LoadBundle(entry.url);
        } catch (const std::invalid_argument& /*badAddress*/) {
            engine::LogError("Load Fail: {}", entry.url);
        }
    }
    effectsLoaded = true;
}

// Gives nothing when the request fails or the answer is blank, as the shared value is then never
// filled.
engine::Task<std::optional<DollEffectsRemoteSettings>> DollEffectsLoader::LoadCatalogue() {
    // Shared, since the request goes on should this routine be stopped.
    const auto catalogue = std::make_shared<std::optional<DollEffectsRemoteSettings>>();
    const std::string url = core::BuildSettings().dollEffectsURL;
    co_await WebAssetLoader::Get(url)
        .Caching(core::CachingStrategy::RemoteFirst, core::URLManager::GetCacheLocationFromUrl)
        .Timeout(CATALOGUE_TIMEOUT)
        .OnTextReceived(this,
                        [catalogue, url](const std::string& text) {
                            const std::string name = core::DocumentFrom("the effects catalogue", url);
                            // An empty answer is an unreadable catalogue, and is logged as one.
                            if (engine::IsBlank(text)) {
                                engine::LogError("{}: empty", name);
                                return;
                            }
                            *catalogue =
                                core::ReadDocument<DollEffectsRemoteSettings>(text, name, engine::LogLevel::Error);
                        })
        .OnError(this,
                 [](const core::FinishedRequest& failed) { engine::LogError("{}: {}", failed.url, failed.error); })
        .Start();
    co_return *catalogue;
}

// The request logs what its callback throws.
engine::Routine DollEffectsLoader::LoadBundle(std::string url) {
    // The url is a parameter by value, so the coroutine owns its copy across the wait, and the
    // error callback captures another.
    co_await WebAssetLoader::Get(url)
        .AssetType(core::WebAssetContentType::AssetBundle)
        .OnAssetBundleReceived(this,
                               [this](const std::shared_ptr<engine::Bundle>& bundle) {
                                   // The effect must be read before the bundle is unloaded. A
                                   // duplicate id is only logged by AddEffectToDict, so its bundle
                                   // is unloaded as well.
                                   AddEffectToDict(ReadEffect(*bundle));
                                   bundle->Unload();
                               })
        .OnError(this, [url](const core::FinishedRequest& /*failed*/) { engine::LogError("Load Fail: {}", url); })
        .Start();
}

}  // namespace contests
