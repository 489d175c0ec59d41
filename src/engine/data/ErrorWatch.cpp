/*
 * Copies each error that the log sink hands over into a list, under a mutex because several
 * threads may log, and later sorts that list by the allowed texts.
 */
#include "engine/data/ErrorWatch.h"

#include <algorithm>

#include "engine/data/Strings.h"

namespace engine {

ErrorWatch::ErrorWatch()
    : sink([this](LogLevel level, std::string_view message) {
          const std::lock_guard lock(mutex);
          if (level == LogLevel::Error) errors.emplace_back(message);
      }) {}

void ErrorWatch::Allow(std::string part) {
    const std::lock_guard lock(mutex);
    allowed.push_back(std::move(part));
}

bool ErrorWatch::Saw(std::string_view part) const {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(errors, [part](const auto& error) { return Contains(error, part); });
}

std::vector<std::string> ErrorWatch::TakeUnexpected() {
    const std::lock_guard lock(mutex);
    std::vector<std::string> unexpected;
    // `taken` moves past each error judged, so none is reported twice, and a text allowed before
    // this call also covers errors logged earlier.
    for (; taken < errors.size(); ++taken) {
        const auto covers = [this](const auto& part) { return Contains(errors[taken], part); };
        if (std::ranges::none_of(allowed, covers)) unexpected.push_back(errors[taken]);
    }
    return unexpected;
}

}  // namespace engine
