/*
 * Answers the reporting paths with an empty success and the offers path with a fixed document,
 * once method and body have passed their checks. Paths that it does not know are left to other
 * endpoints.
 */
#include "server/ReportingEndpoint.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr std::string_view OFFERS = "/controller/GetConfigByAppName";
constexpr std::string_view REPORTS[] = {"/controller/ApplicationStart", "/controller/AdShow", "/controller/AdClick",
                                        "/controller/UserAction"};

bool CarriesJson(const Request& request) {
    const auto type = request.headers.find("content-type");
    // The prefix lets "application/json; charset=utf-8" through, and accept() tests the body
    // without throwing.
    return type != request.headers.end() && type->second.starts_with("application/json") &&
           nlohmann::json::accept(request.body);
}

}  // namespace

std::optional<Response> ReportingEndpoint::Handle(const Request& request) {
    const bool isReport = std::ranges::count(REPORTS, request.path) > 0;
    if (!isReport && request.path != OFFERS) return std::nullopt;

    const std::string method = isReport ? "PUT" : "POST";
    if (request.method != method) return Response{.status = 405, .headers = {{"Allow", method}}};
    if (!CarriesJson(request)) return Response{.status = 400};
    // Offers are asked for by POST, but the document is fetched as if by a plain GET.
    return isReport ? Response{} : documents.Handle({.method = "GET", .path = "/config/cross-promo.json"});
}

}  // namespace server
