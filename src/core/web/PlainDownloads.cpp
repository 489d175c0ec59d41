#include "core/web/PlainDownloads.h"

#include "core/logging/DebugLog.h"
#include "core/web/URLManager.h"
#include "engine/data/Files.h"
#include "engine/net/Http.h"

namespace core {
namespace {

void Tell(const DownloadCallback& callback, const FinishedRequest& finished) {
    if (callback) {
        callback(finished);
    }
}

}  // namespace

engine::Routine PlainDownloads::Download(std::function<void()> onStart, DownloadTask task) {
    if (manner.rejectsBadAddress && !task.Uri()) {
        throw std::invalid_argument("\"" + task.URL + "\" is no absolute address");
    }
    auto source = engine::Http::Fetch({.url = task.URL});
    return Exchange(std::move(onStart), std::move(task), std::move(source));
}

engine::Routine PlainDownloads::DownloadWithCaching(std::function<void()> onStart, DownloadTask task,
                                                    std::string cachePath) {
    if (!engine::Files::Exists(cachePath)) {
        return Download(std::move(onStart), {task.URL, CacheWriter(cachePath, task.OnSuccess), task.OnError});
    }
    std::string source = cachePath;
    if (manner.readsCopyByAddress) {
        source = "file://" + cachePath;
        DebugLog::LogFormat("\t {} cache: reading {} from {}", manner.name, task.URL, source);
    }
    return Exchange(std::move(onStart),
                    {std::move(source), task.OnSuccess, CacheErrorHandler(task.URL, task.OnError, cachePath)},
                    engine::Http::ReadFile(cachePath));
}

engine::Routine PlainDownloads::Exchange(std::function<void()> onStart, DownloadTask task,
                                         engine::Task<FinishedRequest> source) {
    DebugLog::LogFormat("\t {} created: {}", manner.createdLabel, task.URL);
    if (!taskList.try_emplace(task.URL, task).second) {
        co_return;
    }
    if (onStart) {
        engine::Guarded(onStart);
    }
    const FinishedRequest finished = co_await source;
    taskList.erase(task.URL);

    if (finished.Succeeded()) {
        DebugLog::LogFormat("\t {} Task completed: {} ", manner.name, task.URL);
        Tell(task.OnSuccess, finished);
    } else {
        DebugLog::LogErrorFormat("\t {} Task error: \"{}\" on {} ", manner.name, finished.error, task.URL);
        Tell(task.OnError, finished);
    }
}

DownloadCallback PlainDownloads::CacheErrorHandler(std::string url, DownloadCallback onError,
                                                   std::string cachePath) const {
    const std::string source = manner.readsCopyByAddress ? "file://" + cachePath : cachePath;
    return [name = manner.name, url, onError, cachePath, source](const FinishedRequest& failed) {
        DebugLog::LogErrorFormat("\t {} cache error on reading {} from {}", name, url, source);
        engine::Files::Delete(cachePath);
        Tell(onError, failed);
    };
}

DownloadCallback PlainDownloads::CacheWriter(std::string cachePath, DownloadCallback onSuccess) const {
    return [name = manner.name, cachePath, onSuccess](const FinishedRequest& finished) {
        if (URLManager::BytesToFile(finished.body, cachePath)) {
            DebugLog::LogFormat("\t {} cache: saved {} bytes to {}", name, finished.body.size(), cachePath);
        }
        Tell(onSuccess, finished);
    };
}

}  // namespace core
