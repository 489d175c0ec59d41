#pragma once

#include <algorithm>
#include <functional>

namespace engine {

// Whether the list has that entry, or an entry with that value in a field: `Holds(votes, userId, &Vote::userId)`.
template <class List, class Value, class Field = std::identity>
bool Holds(const List& list, const Value& value, Field field = {}) {
    return std::ranges::find(list, value, field) != std::ranges::end(list);
}

}  // namespace engine
