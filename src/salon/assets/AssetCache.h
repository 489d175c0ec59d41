#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace salon {

template <class T>
using AssetCache = std::map<std::string, T, std::less<>>;

// Throws std::invalid_argument for a name that is not there.
template <class T>
const T& Lookup(const AssetCache<T>& cache, std::string_view name) {
    const auto found = cache.find(name);
    if (found == cache.end()) {
        throw std::invalid_argument("can't load " + std::string(name));
    }
    return found->second;
}

}  // namespace salon
