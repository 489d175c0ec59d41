/*
 * Downloads the update document, requests the bundles it lists in parallel, and then loads the
 * items' tags and the doll effects. A listed update is requested only if it is released, is not
 * being made locally and does not repeat an address; a bundle that can be read goes to the doll
 * editor. Two flags record progress: one is set when the document's text arrives, the other when
 * its bundles have been dealt with. Version numbers in the preferences decide whether a bundle
 * comes from the cache or the server. If the document fails, a retry is offered while the tags and
 * effects are still loaded.
 */
#include "core/startup/ContentUpdater.h"

#include "contests/effects/DollEffectsLoader.h"
#include "core/configuration/ApplicationSettingsObject.h"
#include "core/game/GManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/logging/DebugLog.h"
#include "core/notifications/NotificationManager.h"
#include "core/records/FeatureItem.h"
#include "core/records/ItemsTagsConfig.h"
#include "core/records/UpdatesData.h"
#include "core/startup/LoadingScreen.h"
#include "core/version/UpdateRequiredWindowOnStart.h"
#include "core/web/Documents.h"
#include "core/web/WebAssetLoader.h"
#include "core/windows/InfoWindowHandler.h"
#include "dressup/editor/DollEditorManager.h"
#include "dressup/tools/UpdateMaker.h"
#include "engine/assets/Bundle.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/Lists.h"
#include "engine/data/Log.h"
#include "engine/data/Preferences.h"

namespace core {
namespace {

constexpr int DOCUMENT_TIMEOUT = 5;
constexpr unsigned MAX_PARALLEL_BUNDLES = 9;
// Lower than any version from 0 up, so a bundle without a stored version counts as outdated.
constexpr int NO_VERSION = -1;

// The key depends on the file name and not on the address, so updates with the same file name
// share one stored version.
std::string VersionKey(const UpdateData& update) {
    return update.FileName() + "_version";
}

// Has the next start fetch the bundle afresh, whatever its version.
void ForgetCachedCopy(const UpdateData& update) {
    // Without a stored version RequestBundle tries the server first, and without the file the
    // unreadable copy cannot be used as a fallback.
    engine::Preferences::DeleteKey(VersionKey(update));
    if (const std::string path = URLManager::GetCacheLocationFromUrl(update.url); !path.empty()) {
        engine::Files::Delete(path);
    }
}

void Retry() {
    Game().Init1();
    // Reverses the screen change made in UpdateJsonLoadError, so the loading screen covers the
    // game again during the new attempt.
    Game().loadingSprite2->SetActive(true);
    Game().whiteBG->SetActive(false);
}

}  // namespace

engine::Routine ContentUpdater::CheckUpdates() {
    DebugLog::Log("CheckUpdates1");
    co_await WebAssetLoader::Get(BuildSettings().contentUpdateURL)
        .Timeout(DOCUMENT_TIMEOUT)
        .AfterSuccess(this, [this](const FinishedRequest& finished) { return ParseUpdateJson(finished.body); })
        .OnError(this, [this](const FinishedRequest& failed) { UpdateJsonLoadError(failed); })
        .Start();
    co_await LoadItemTags();
    DebugLog::Log("CheckUpdates2");
    co_await game.dollEffectsLoader->LoadEffectsFromServer();
    // Still false when the document failed to load, because only ParseUpdateJson sets it.
    if (_updateResponseReceivedSuccess) {
        game.dollEditorManager->SetAllBundlesLoaded();
    }
}

// The text is taken by value because this routine can be suspended while the bundles load, and a
// reference might not outlive that wait.
engine::Routine ContentUpdater::ParseUpdateJson(std::string text) {
    DebugLog::Log("Hey. It's loaded JSON\n" + text);
    // Set before the text is parsed, so DocumentArrived tells only that the text came. An
    // unreadable document then counts as one without updates, and start-up is not offered a retry
    // for it.
    _updateJsonLoadSuccess = true;
    const std::string name = DocumentFrom("the content update", BuildSettings().contentUpdateURL);
    game.updatesData = std::make_shared<UpdatesData>(ReadDocument<UpdatesData>(text, name).value_or(UpdatesData()));
    // Done before LoadBundles, which searches the scheduled notifications to avoid announcing a
    // bundle twice.
    NotificationManager::RemoveAllOutdatedNotifications();
    if (!game.updatesData->updates.empty()) {
        co_await LoadBundles(game.updatesData->updates);
    }
    game.dollEditorManager->CheckLastNewItemShown();
    _updateResponseReceivedSuccess = true;
    DebugLog::Log("!!!!!!!!! All bundles are loaded !!!!!!!!!!!!");
}

void ContentUpdater::UpdateJsonLoadError(const FinishedRequest& failed) {
    DebugLog::Log("UpdateJsonLoadError: " + failed.error);
    game.loadingSprite2->SetActive(false);
    game.whiteBG->SetActive(true);
    // This handler is a plain function and cannot await, so the wait for the update window runs as
    // a routine of its own.
    StartRoutine(OfferRetry());
}

// An offered update stays over the rest of start-up, so the retry waits until the player has closed it rather than
// open half hidden behind it.
engine::Routine ContentUpdater::OfferRetry() {
    co_await game.updateRequiredWindowOnStart->WaitForHide();
    game.infoWindowHandler->ShowWindow(LocalizationManager::GetTextByKey("key.ooops"), InfoWindowOptions::OPTION_YES,
                                       Retry, {}, {}, LocalizationManager::GetTextByKey("key.retry"));
}

// The list is a copy, so it stays valid during the downloads even if game.updatesData is replaced.
engine::Routine ContentUpdater::LoadBundles(std::vector<UpdateData> updates) {
    DebugLog::LogFormat("Yeah. We have updates to load: {}", updates.size());
    WebAssetRequestBatch batch = WebAssetLoader::Batch(MAX_PARALLEL_BUNDLES);
    std::set<std::string> requested;
    for (const UpdateData& update : updates) {
        DebugLog::LogFormat("update, url: {}, filename: {}", update.url, update.FileName());
        // The order matters. NoteReleaseDate comes first because it also records and announces the
        // update, which has to happen even for one that is then skipped. The address is inserted
        // last, so only a bundle that is really wanted claims it; of two wanted entries with the
        // same address, the second insert returns false and is skipped.
        if (!NoteReleaseDate(update) || IsBeingMadeLocally(update) || !requested.insert(update.url).second) {
            continue;
        }
        // An invalid address costs only its own bundle, and the loop goes on with the next update.
        try {
            batch.Add(RequestBundle(update));
            DebugLog::Log("_-_-_-_-_-_-_-_-_-_-_-_-_-_-_-");
        } catch (const std::invalid_argument& badAddress) {
            AssetBundleLoadError({.error = badAddress.what()});
        }
    }
    co_await batch.Start();
    // Writes out the versions stored by the finished bundles in one go, after the whole batch.
    engine::Preferences::Save();
}

// Says whether the bundle is out yet. One without a readable date is.
bool ContentUpdater::NoteReleaseDate(const UpdateData& update) {
    const std::string fileName = update.FileName();
    const auto date = engine::DateTime::Parse(update.date);
    if (!date) {
        DebugLog::LogFormat("update.. {} tryParse error", fileName);
        return true;
    }
    const engine::DateTime now = engine::Clock::Now();
    const bool tooSoon = now < *date;
    DebugLog::LogFormat("update.. {0} date:{1}, now:{2}, too soon:{3}", fileName, date->ToString(), now.ToString(),
                        engine::FlagText(tooSoon));
    // Compares with the first run, not with now. For a first run on 1 May and a bundle dated 10
    // May, a start on 5 May records the name here, announces it and loads nothing; a start on 12
    // May records it and loads the bundle. A bundle dated 20 April is loaded without being
    // recorded.
    if (game.FirstRunTime < *date) {
        game.updatesAfterFirstTime.push_back(fileName);
    }
    if (tooSoon) {
        Announce(fileName, *date);
    }
    return !tooSoon;
}

void ContentUpdater::Announce(const std::string& fileName, engine::DateTime date) {
    auto& scheduled = NotificationManager::scheduledNotifications;
    // The file name kept in param1 identifies the announcement, so a bundle is not announced again
    // while its entry is in the list.
    if (engine::Holds(scheduled, fileName, &ScheduledNotification::param1)) {
        return;
    }
    constexpr int TYPE = ScheduledNotification::SOMETHING_NEW;
    DebugLog::LogFormat("We need to add notification!!!!!!!!!!!!!!!! filename: {0}, notificationType: {1}", fileName,
                        TYPE);
    // The delay is counted from now, so a release two hours ahead gives 7200 seconds. It is
    // positive because NoteReleaseDate calls this only for a date that is still to come.
    const int id = NotificationManager::SendNotification(TYPE, (date - engine::Clock::Now()).TotalSeconds());
    scheduled.push_back({.date = date, .type = TYPE, .id = id, .param1 = fileName});
    NotificationManager::SaveScheduledNotifications();
}

// True only while an active update maker holds content of the same name, ignoring case; the
// server's bundle of that name is then not requested. The maker and its content may both be null,
// so they are tested before the names are compared.
bool ContentUpdater::IsBeingMadeLocally(const UpdateData& update) const {
    const auto maker = game.updateMaker.Get();
    return maker && maker->IsActive && maker->contentUpdate &&
           engine::EqualsIgnoreCase(maker->contentUpdate->name, update.FileName());
}

WebAssetRequest& ContentUpdater::RequestBundle(const UpdateData& update) {
    // With version 3 stored and 4 listed, the server is tried first; with 4 stored and 4 listed,
    // the cached copy is. A missing entry reads as -1 and so goes to the server for any version
    // from 0 up.
    const bool outdated = engine::Preferences::GetInt(VersionKey(update), NO_VERSION) < update.version;
    // The success callback keeps its own copy of the update, because it runs after the caller's
    // loop has moved on.
    return WebAssetLoader::Get(update.url)
        .Holds(engine::HttpAnswer::Bundle)
        .Caching(outdated ? CachingStrategy::RemoteFirst : CachingStrategy::LocalFirst,
                 URLManager::GetCacheLocationFromUrl)
        .AfterSuccess(
            this,
            [this, update](const FinishedRequest& finished) { return AfterAssetBundleLoadSuccess(update, finished); })
        .OnError(this, AssetBundleLoadError);
}

engine::Routine ContentUpdater::AfterAssetBundleLoadSuccess(UpdateData update, FinishedRequest finished) {
    DebugLog::Log("AfterAssetBundleLoadSuccess " + update.FileName());
    try {
        AssetBundleLoaded(engine::Bundle::FromBytes(finished.body, update.FileName()));
    } catch (const engine::DataError& error) {
        engine::LogWarning(error.what());
        // Returning right after this keeps the version from being stored for a bundle that could
        // not be read.
        ForgetCachedCopy(update);
        co_return;
    }
    // A cached copy may be an older version that stood in for the server.
    if (!finished.url.starts_with("file:")) {
        // Only a copy from elsewhere than a local file proves the listed version. If 3 is stored,
        // 4 is listed and the cache had to stand in, 3 stays stored and the next start asks the
        // server again.
        engine::Preferences::SetInt(VersionKey(update), update.version);
    }
}

void ContentUpdater::AssetBundleLoaded(const std::shared_ptr<engine::Bundle>& bundle) {
    game.dollEditorManager->AddBundle(bundle);
}

void ContentUpdater::AssetBundleLoadError(const FinishedRequest& failed) {
    DebugLog::Log("AssetBundleLoadError: " + failed.error);
}

engine::Routine ContentUpdater::LoadItemTags() {
    const std::string url = BuildSettings().contentTagsConfigUrl;
    // Tags are optional: a failed request is logged, an unreadable document changes nothing, and
    // neither progress flag is touched.
    co_await WebAssetLoader::Get(url)
        .OnTextReceived(this,
                        [this, url](const std::string& text) {
                            const std::string name = DocumentFrom("the items' tags", url);
                            if (const auto config = ReadDocument<ItemsTagsConfig>(text, name)) {
                                game.SetTagsToItems(*config);
                            }
                        })
        .OnError(this, [](const FinishedRequest& failed) { DebugLog::LogError(failed.url + ": " + failed.error); })
        .Start();
}

void ContentUpdater::AddTags(const ItemsTagsConfig& config, const std::vector<std::shared_ptr<FeatureItem>>& items) {
    for (const ItemTagInfo& entry : config.ItemsList) {
        const auto item = FindItem(items, entry.ID);
        if (!item) {
            DebugLog::Log("Cannot find item with id " + entry.ID);
            // An unknown id skips just this entry, and the remaining ones are still applied.
            continue;
        }
        // Changes the shared item itself, so applying the same config twice adds its tags twice.
        // An item tagged "red" that is given "red" and "new" ends up with three tags.
        item->tags.insert(item->tags.end(), entry.tags.begin(), entry.tags.end());
    }
}

}  // namespace core
