#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <vector>

#include "core/utility/RandomUtility.h"

namespace core {

template <class T>
concept IHaveWeight = requires(const T& item) {
    { item.Weight() } -> std::convertible_to<double>;
};

// A list whose items are drawn in proportion to their weights. It holds weighted values, or pointers to them.
template <class T>
class WeightedRandomList : public std::vector<T> {
public:
    using RandomProvider = engine::Random;
    using std::vector<T>::vector;

    explicit WeightedRandomList(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    double Weight() const {
        double total = 0;
        for (const T& item : *this) {
            total += WeightOf(item);
        }
        return total;
    }

    // When every weight is 0 the first item is drawn.
    std::optional<T> GetRandom() const {
        if (this->empty()) {
            return std::nullopt;
        }
        return (*this)[Draw(*this, 0, Weight())];
    }

    template <std::predicate<const T&> Filter>
    std::optional<T> GetRandom(Filter filter) const {
        WeightedRandomList passing;
        std::copy_if(this->begin(), this->end(), std::back_inserter(passing), filter);
        return passing.GetRandom();
    }

    // Every item once, the heavier ones tending to the front. Without any weight the order is uniformly random.
    std::vector<T> GetShuffledList() const {
        std::vector<T> order(this->begin(), this->end());
        double remaining = Weight();
        if (remaining <= 0) {
            RandomUtility::ShuffleList(order);
            return order;
        }
        for (std::size_t place = 0; place + 1 < order.size(); ++place) {
            const std::size_t drawn = Draw(order, place, remaining);
            remaining -= WeightOf(order[drawn]);
            std::swap(order[place], order[drawn]);
        }
        return order;
    }

private:
    static double WeightOf(const T& item) {
        if constexpr (IHaveWeight<T>) {
            return item.Weight();
        } else {
            return item->Weight();
        }
    }

    static std::size_t Draw(const std::vector<T>& items, std::size_t first, double totalWeight) {
        double rest = totalWeight * RandomProvider::NextDouble();
        std::size_t index = first;
        while (index + 1 < items.size() && rest > WeightOf(items[index])) {
            rest -= WeightOf(items[index++]);
        }
        return index;
    }
};

}  // namespace core
