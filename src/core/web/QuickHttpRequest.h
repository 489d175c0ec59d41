#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/net/Http.h"

namespace core {

// Asks whether an address answers, with a HEAD request that holds up the calling thread.
class QuickHttpRequest {
public:
    // Throws std::runtime_error when there is no answer in time, or one with an error status.
    QuickHttpRequest(const std::string& url, int timeoutMilliseconds)
        : response(engine::Http::SendBlocking({.url = url,
                                               .method = engine::HttpMethod::Head,
                                               .timeoutSeconds = static_cast<float>(timeoutMilliseconds) / 1000})) {
        if (!response->Succeeded()) {
            throw std::runtime_error(response->error);
        }
    }

    bool Successfull() const { return response && response->status == STATUS_OK; }
    const std::optional<engine::HttpResponse>& Response() const { return response; }
    void Dispose() { response.reset(); }

private:
    static constexpr int STATUS_OK = 200;

    std::optional<engine::HttpResponse> response;
};

}  // namespace core
