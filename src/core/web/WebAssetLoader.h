#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/utility/AbstractMonoSingleton.h"
#include "core/web/URLManager.h"
#include "core/web/WebAssetRequest.h"
#include "core/web/WebAssetRequestBatch.h"

namespace core {

// The game's HTTP service. Whoever asks for the address and method of a pending request gets that very request, and
// so shares its one exchange and its answer. See WebAssetRequest for setting one up and running it.
//
// Every way of making a request throws std::invalid_argument for an address that is blank or not absolute.
class WebAssetLoader final : public AbstractMonoSingleton<WebAssetLoader> {
public:
    static WebAssetRequest& Request(const std::string& url, HttpMethod method = HttpMethod::Get);
    static WebAssetRequest& Request(const engine::Url& uri) { return Request(uri.ToString()); }
    static WebAssetRequest& Get(const std::string& url) { return Request(url); }
    static WebAssetRequest& Head(const std::string& url) { return Request(url, HttpMethod::Head); }
    static WebAssetRequest& Post(const std::string& url, std::string body);
    static WebAssetRequest& Post(const std::string& url, std::vector<FormSection> sections);
    static WebAssetRequest& Put(const std::string& url, std::string body);

    // Always a new request, which nobody can join: for questions that share an address but not an answer.
    static WebAssetRequest& Unshared(const std::string& url, HttpMethod method);

    static WebAssetRequestBatch Batch(unsigned maxActive) { return WebAssetRequestBatch(maxActive); }

private:
    friend class WebAssetRequest;

    struct RequestKey {
        std::string url;  // As the caller wrote it.
        HttpMethod method;

        auto operator<=>(const RequestKey&) const = default;
    };

    void Forget(const WebAssetRequest& request);

    std::map<RequestKey, std::shared_ptr<WebAssetRequest>> taskList;
    std::vector<std::shared_ptr<WebAssetRequest>> unshared;
};

}  // namespace core
