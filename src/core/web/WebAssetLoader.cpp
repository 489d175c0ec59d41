#include "core/web/WebAssetLoader.h"

namespace core {

WebAssetRequest& WebAssetLoader::Request(const std::string& url, HttpMethod method) {
    auto& pending = Instance()->taskList;
    const RequestKey key{url, method};
    if (!pending.contains(key)) {
        pending.emplace(key, std::make_shared<WebAssetRequest>(url, method));
    }
    return *pending.at(key);
}

WebAssetRequest& WebAssetLoader::Post(const std::string& url, std::string body) {
    return Request(url, HttpMethod::Post).Body(std::move(body));
}

WebAssetRequest& WebAssetLoader::Post(const std::string& url, std::vector<FormSection> sections) {
    return Request(url, HttpMethod::Post).Body(std::move(sections));
}

WebAssetRequest& WebAssetLoader::Put(const std::string& url, std::string body) {
    return Request(url, HttpMethod::Put).Body(std::move(body));
}

WebAssetRequest& WebAssetLoader::Unshared(const std::string& url, HttpMethod method) {
    return *Instance()->unshared.emplace_back(std::make_shared<WebAssetRequest>(url, method));
}

void WebAssetLoader::Forget(const WebAssetRequest& request) {
    std::erase_if(taskList, [&request](const auto& entry) { return entry.second.get() == &request; });
    std::erase_if(unshared, [&request](const auto& entry) { return entry.get() == &request; });
}

}  // namespace core
