#pragma once

#include "server/Endpoint.h"

namespace server {

// Serves the documents folder. A JSON document has its placeholders filled (see Placeholders.h),
// and also answers to its name without ".json".
class DocumentEndpoint final : public Endpoint {
public:
    explicit DocumentEndpoint(const Site& site) : site(site) {}

    std::optional<Response> Handle(const Request& request) override;

private:
    const Site& site;
};

}  // namespace server
