#include "server/DocumentEndpoint.h"
#include "server/Endpoint.h"
#include "server/ReportingEndpoint.h"
#include "server/contest/ContestEndpoint.h"

namespace server {

std::vector<std::unique_ptr<Endpoint>> MakeEndpoints(const Site& site) {
    std::vector<std::unique_ptr<Endpoint>> endpoints;
    endpoints.push_back(std::make_unique<ReportingEndpoint>(site));
    endpoints.push_back(std::make_unique<ContestEndpoint>(site));
    // The documents come last, so that a service can take over any address.
    endpoints.push_back(std::make_unique<DocumentEndpoint>(site));
    return endpoints;
}

}  // namespace server
