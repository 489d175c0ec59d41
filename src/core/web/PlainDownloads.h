#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/utility/AbstractMonoSingleton.h"
#include "core/web/WebTypes.h"
#include "engine/net/Url.h"

namespace core {

using DownloadCallback = std::function<void(const FinishedRequest&)>;

struct DownloadTask {
    std::string URL;
    DownloadCallback OnSuccess;
    DownloadCallback OnError;

    std::optional<engine::Url> Uri() const { return engine::Url::Parse(URL); }
};

// The work behind WebRequestLoader and WWWLoader: plain GETs with a simple file cache. Unlike the WebAssetLoader it
// drops a download whose address is under way, callbacks and all. Any callback may be empty.
class PlainDownloads {
public:
    // What tells the two loaders apart.
    struct Manner {
        std::string_view name;
        std::string_view createdLabel;
        bool rejectsBadAddress = false;   // Throws std::invalid_argument instead of reporting a failure.
        bool readsCopyByAddress = false;  // Reads its copy by a "file://" address, and logs that it does.
    };

    explicit PlainDownloads(Manner manner) : manner(manner) {}

    const std::map<std::string, DownloadTask>& Tasks() const { return taskList; }

    engine::Routine Download(std::function<void()> onStart, DownloadTask task);
    // Reads the file when there is one, without falling back on the network; otherwise downloads and writes it.
    engine::Routine DownloadWithCaching(std::function<void()> onStart, DownloadTask task, std::string cachePath);

    // Deletes the unreadable file, so that the next call downloads.
    DownloadCallback CacheErrorHandler(std::string url, DownloadCallback onError, std::string cachePath) const;
    DownloadCallback CacheWriter(std::string cachePath, DownloadCallback onSuccess) const;

private:
    engine::Routine Exchange(std::function<void()> onStart, DownloadTask task, engine::Task<FinishedRequest> source);

    Manner manner;
    std::map<std::string, DownloadTask> taskList;
};

// The operations of a loader whose one instance hosts its PlainDownloads.
template <class Loader>
class PlainLoader : public AbstractMonoSingleton<Loader> {
public:
    using Started = std::function<void()>;

    static const std::map<std::string, DownloadTask>& TaskList() { return Downloads().Tasks(); }

    static void Download(std::string url, Started onStart, DownloadCallback onSuccess, DownloadCallback onError) {
        Loader::Instance()->StartRoutine(
            StartDownload(std::move(url), std::move(onStart), std::move(onSuccess), std::move(onError)));
    }
    static engine::Routine StartDownload(std::string url, Started onStart, DownloadCallback onSuccess,
                                         DownloadCallback onError) {
        co_await Loader::Instance()->StartRoutine(Downloads().Download(onStart, {url, onSuccess, onError}));
    }
    static engine::Routine StartDownloadWithCaching(std::string url, Started onStart, DownloadCallback onSuccess,
                                                    DownloadCallback onError, std::string cachePath) {
        co_await Loader::Instance()->StartRoutine(
            Downloads().DownloadWithCaching(onStart, {url, onSuccess, onError}, cachePath));
    }

protected:
    static PlainDownloads& Downloads() { return Loader::Instance()->downloads; }

private:
    friend Loader;
    PlainLoader() = default;

    PlainDownloads downloads{Loader::MANNER};
};

}  // namespace core
