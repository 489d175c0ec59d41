#pragma once

#include "server/DocumentEndpoint.h"

namespace server {

// The lifetime-value service. It takes the game's reports and keeps none, and answers a request for offers with the
// document config/cross-promo.json.
class ReportingEndpoint final : public Endpoint {
public:
    explicit ReportingEndpoint(const Site& site) : documents(site) {}

    std::optional<Response> Handle(const Request& request) override;

private:
    DocumentEndpoint documents;
};

}  // namespace server
