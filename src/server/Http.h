#pragma once

#include <map>
#include <optional>
#include <string>

namespace server {

// One section of a multipart form.
struct FormField {
    std::string content;
    std::string fileName;
    std::string contentType;
};

// A request as an endpoint sees it. Of a name that is repeated, the first value counts.
struct Request {
    std::string method;
    std::string path;                            // Decoded, without the query. It may hold anything, also "..".
    std::map<std::string, std::string> query;    // Also the values of a URL-encoded form.
    std::map<std::string, std::string> headers;  // By lower-case name.
    std::string body;                            // Empty for a multipart form.
    std::map<std::string, FormField> fields;

    bool IsRead() const { return method == "GET" || method == "HEAD"; }

    std::optional<std::string> Field(const std::string& name) const {
        const auto field = fields.find(name);
        return field == fields.end() ? std::nullopt : std::optional(field->second.content);
    }
};

// The answer to a HEAD request is sent without its body.
struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    std::map<std::string, std::string> headers;
    bool trickles = false;  // The body goes out a byte a second, until it ends or the server stops.
};

}  // namespace server
