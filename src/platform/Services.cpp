/*
 * Keeps one shared owner for each interface, with its type erased, so Put and Find must be given
 * the same interface for the cast in Get to hold.
 */
#include "platform/Services.h"

#include "engine/scene/Guard.h"

#include <map>
#include <stdexcept>
#include <typeindex>
#include <utility>

namespace platform {
namespace {

std::map<std::type_index, std::shared_ptr<void>> services;

}  // namespace

void Services::Reset() {
    // The map is already empty while the old services are being destroyed.
    std::exchange(services, {});
}

void* Services::Find(const std::type_info& interface) {
    const auto found = services.find(interface);
    if (found == services.end() || !found->second) {
        throw std::logic_error("No service is installed for " + engine::ReadableName(interface));
    }
    return found->second.get();
}

void Services::Put(const std::type_info& interface, std::shared_ptr<void> service) {
    services[interface] = std::move(service);
}

}  // namespace platform
