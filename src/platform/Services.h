#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace platform {

// The device's services, each found by its interface: `Services::Get<ILinks>().Open(url)`.
// The program installs them at start (see desktop/DesktopServices.h), and a test may put its own in the place of any.
// Main thread only.
class Services {
public:
    // Throws std::logic_error if there is none. Do not keep the reference.
    template <class Interface>
    static Interface& Get() {
        return *static_cast<Interface*>(Find(typeid(Interface)));
    }

    template <class Interface>
    static void Set(std::type_identity_t<std::shared_ptr<Interface>> service) {
        Put(typeid(Interface), std::move(service));
    }

    // Removes them all.
    static void Reset();

private:
    static void* Find(const std::type_info& interface);
    static void Put(const std::type_info& interface, std::shared_ptr<void> service);
};

}  // namespace platform
