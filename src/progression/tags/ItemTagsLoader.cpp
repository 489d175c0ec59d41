/*
 * Downloads the tag configuration, then the bundles it lists, one after another, and registers the
 * tag found in each with the game's ItemTagsManager. The success callbacks only store what they
 * receive in a shared holder, and the coroutine reads that holder once the request has been
 * awaited. A configuration that can't be fetched or parsed becomes an empty list, while a bad
 * bundle costs only its own tag.
 */
#include "progression/tags/ItemTagsLoader.h"

#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "core/web/Documents.h"
#include "core/web/WebAssetLoader.h"
#include "engine/assets/Bundle.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"
#include "progression/tags/ItemTagsManager.h"

namespace progression {
namespace {

using core::DebugLog;
using BundlePointer = std::shared_ptr<engine::Bundle>;

constexpr int CONFIG_TIMEOUT = 20;

// Without an id when the bundle describes no tag.
ItemTagInfo ReadTagInfo(engine::Bundle& bundle) {
    const auto file = bundle.Find("tagInfo", engine::DOCUMENT_ASSET);
    // Declared ahead of the return so that it is still in scope while the JSON is turned into an
    // ItemTagInfo.
    const engine::AssetScope ownPictures(bundle);
    return file ? engine::ReadAs<ItemTagInfo>(bundle.ReadJson(*file)) : ItemTagInfo();
}

}  // namespace

engine::Routine ItemTagsLoader::LoadTags(std::string configUrl) {
    const ItemTagsConfig config = co_await LoadConfig(configUrl);
    for (const core::AssetBundleInfo& entry : config.tagBundles) {
        // The try sits inside the loop, so an exception from one bundle is logged and the next
        // entry still gets its turn.
        try {
            co_await LoadTagBundle(entry);
        } catch (const std::exception& error) {
            DebugLog::LogException(error);
        }
    }
}

engine::Task<ItemTagsConfig> ItemTagsLoader::LoadConfig(std::string configUrl) {
    // The callback captures a copy of this pointer, so the string lives as long as either side
    // holds it.
    const auto text = std::make_shared<std::string>();
    try {
        co_await core::WebAssetLoader::Get(configUrl)
            .Timeout(CONFIG_TIMEOUT)
            .OnTextReceived(this, [text](const std::string& received) { *text = received; })
            .OnError(this, [](const core::FinishedRequest& failed) { DebugLog::Log(failed.error); })
            .Start();
        if (!engine::IsBlank(*text)) {
            co_return engine::FromJson<ItemTagsConfig>(*text, core::DocumentFrom("the tag configuration", configUrl),
                                                       ItemTagsConfig::LIMITS);
        }
    } catch (const std::exception& error) {
        DebugLog::LogError(error.what());
    }
    co_return {};
}

engine::Routine ItemTagsLoader::LoadTagBundle(core::AssetBundleInfo entry) {
    const auto received = std::make_shared<BundlePointer>();
    co_await core::WebAssetLoader::Get(entry.BundleURL())
        .AssetType(core::WebAssetContentType::AssetBundle)
        .Version(static_cast<std::uint32_t>(entry.BundleVersion()))
        .OnAssetBundleReceived(this, [received](const BundlePointer& bundle) { *received = bundle; })
        .OnError(this,
                 [](const core::FinishedRequest& failed) { DebugLog::LogError(failed.url + ": " + failed.error); })
        .Start();

    const BundlePointer& bundle = *received;
    if (!bundle) {
        DebugLog::LogError("bundle is null");
        co_return;
    }
    const ItemTagInfo tag = ReadTagInfo(*bundle);
    // Unloading ahead of the id check covers both the early return and the successful path.
    bundle->Unload();
    if (tag.tagId.empty()) {
        DebugLog::LogError("can't load info from bundle");
        co_return;
    }
    core::Game().tagsManager->AddTagInfo(tag.tagId, tag);
}

}  // namespace progression
