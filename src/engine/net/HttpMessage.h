#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Head, Post, Put };

// What an answer is for. Each kind bounds how large the answer may grow once decoded: Http::MostBytes.
enum class HttpAnswer { Document, Picture, ContestPicture, Sound, Bundle };

struct HttpHeader {
    std::string name;
    std::string value;
};

// One field of a multipart form. With a file name it is a file upload.
struct FormSection {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<HttpHeader> headers;  // Sent in order; a name may repeat.
    std::string body;                 // For Post and Put. Without a Content-Type header it goes as plain bytes.
    std::vector<FormSection> form;    // For Post, in place of the body; sent in order.
    float timeoutSeconds = 0;         // For the whole exchange; 0 is none.
    HttpAnswer answer = HttpAnswer::Document;
};

// How an exchange ended.
struct HttpResponse {
    std::string url;    // As it was asked for, whatever the redirects.
    int status = 0;     // 0 when no whole answer came.
    std::string error;  // Empty on success.
    std::vector<HttpHeader> headers;
    std::string body;

    bool Succeeded() const { return error.empty(); }
    // No connection, a bad address or certificate, a time-out, a stall, too much data or a damaged encoding.
    bool IsNetworkError() const { return !Succeeded() && status == 0; }
    bool IsHttpError() const { return status >= 400; }

    // The first header of that name, in any case.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace engine
