/*
 * Sends bodies to the reporting service as ASCII and turns a failed response into an exception
 * that carries the address, the body and the error. Both senders are coroutines that wait in
 * Fetch; only the POST hands the response's body back.
 */
#include "ads/reporting/WebRequestUtility.h"

#include <fmt/core.h>

#include "core/configuration/ApplicationSettingsObject.h"
#include "engine/data/Strings.h"
#include "engine/net/Http.h"

namespace ads {
namespace {

constexpr float POST_TIMEOUT_SECONDS = 10;
constexpr char32_t LAST_ASCII = 127;

}  // namespace

// Joined as they stand: the paths bring the slash between, so a base that ended in one would
// double it.
std::string PathStorage::AddressOf(std::string_view path) {
    return core::BuildSettings().reportingServerURL + std::string(path);
}

// The texts are taken by value, because the coroutine may resume after the caller's strings are
// gone.
engine::Routine WebRequestUtility::SendPutRequest(std::string body, std::string contentType, std::string url) {
    const engine::HttpResponse response = co_await engine::Http::Fetch({
        .url = url,
        .method = engine::HttpMethod::Put,
        .headers = {{"Content-Type", contentType}},
        .body = ToAscii(body),
    });
    if (!response.Succeeded()) {
        // The message quotes the body as it came in, before ToAscii.
        throw std::runtime_error(
            fmt::format("Ex in Put Request ,Url = {}, json = {}, error = {}", url, body, response.error));
    }
}

engine::Task<std::string> WebRequestUtility::SendPostRequest(std::string body, std::string contentType,
                                                             std::string url) {
    const engine::HttpResponse response = co_await engine::Http::Fetch({
        .url = url,
        .method = engine::HttpMethod::Post,
        .headers = {{"Content-Type", contentType}},
        .body = ToAscii(body),
        .timeoutSeconds = POST_TIMEOUT_SECONDS,
    });
    if (!response.Succeeded()) {
        throw std::runtime_error(
            fmt::format("Ex in Post Request , Url = {}, json = {}, error = {}", url, body, response.error));
    }
    co_return response.body;
}

std::string WebRequestUtility::ToAscii(std::string_view text) {
    std::string ascii;
    // Decoded first, so that a character of several bytes gives one question mark: "é" is two
    // bytes and becomes a single "?".
    for (const char32_t character : engine::DecodeUtf8(text)) {
        ascii += character <= LAST_ASCII ? static_cast<char>(character) : '?';
    }
    return ascii;
}

}  // namespace ads
