#pragma once

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Describe.h"
#include "engine/data/Strings.h"

namespace core {

template <class TKey, class TValue>
struct SerializableKeyValuePair {
    TKey Key{};
    TValue Value{};

    bool operator==(const SerializableKeyValuePair&) const = default;
    BOOST_DESCRIBE_CLASS(SerializableKeyValuePair, (), (Key, Value), (), ())
};

// A small dictionary that keeps its entries in the order they were added. Adding or removing one invalidates pointers
// to the others.
template <class TKey, class TValue>
class OrderedDictionary {
public:
    using Pair = SerializableKeyValuePair<TKey, TValue>;

    const TValue* Find(const TKey& key) const {
        const auto found = std::ranges::find(entries, key, &Pair::Key);
        return found == entries.end() ? nullptr : &found->Value;
    }
    TValue* Find(const TKey& key) {
        const auto found = std::ranges::find(entries, key, &Pair::Key);
        return found == entries.end() ? nullptr : &found->Value;
    }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }

    // Adds a default value for a new key.
    TValue& operator[](const TKey& key) {
        TValue* value = Find(key);
        return value ? *value : entries.emplace_back(Pair{key, {}}).Value;
    }

    // False, and no change, when the key is there already.
    bool TryAdd(TKey key, TValue value) {
        if (ContainsKey(key)) {
            return false;
        }
        entries.push_back({std::move(key), std::move(value)});
        return true;
    }

    bool Remove(TKey key) {
        return std::erase_if(entries, [&key](const Pair& pair) { return pair.Key == key; }) > 0;
    }
    void Clear() { entries.clear(); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Pair> entries;
};

// Stored as {"pairs": [{"Key": ..., "Value": ...}]}. Of stored pairs with one key the first counts.
template <class TKey, class TValue>
class SerializableDictionary : public OrderedDictionary<TKey, TValue> {
public:
    void OnBeforeSerialize() { pairs.assign(this->begin(), this->end()); }

    void OnAfterDeserialize() {
        this->Clear();
        for (auto& pair : std::exchange(pairs, {})) {
            this->TryAdd(std::move(pair.Key), std::move(pair.Value));
        }
    }

private:
    std::vector<SerializableKeyValuePair<TKey, TValue>> pairs;
    BOOST_DESCRIBE_CLASS(SerializableDictionary, (), (), (), (pairs))
};

// Stored likewise, under the names of a described enumeration. Reading ignores their case, also takes a
// member's number, and throws std::out_of_range for a key that is unknown or repeated.
template <class TKey, class TValue>
class SerializableEnumDictionary : public OrderedDictionary<TKey, TValue> {
public:
    void OnBeforeSerialize() {
        pairs.clear();
        for (const auto& [key, value] : *this) {
            const char* name = boost::describe::enum_to_string(key, nullptr);
            pairs.push_back({name ? name : std::to_string(static_cast<int>(key)), value});
        }
    }

    void OnAfterDeserialize() {
        this->Clear();
        for (auto& pair : std::exchange(pairs, {})) {
            bool added = false;
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<TKey>>([&](auto member) {
                const bool isMeant = engine::EqualsIgnoreCase(member.name, pair.Key) ||
                                     engine::ParseInt(pair.Key) == static_cast<int>(member.value);
                if (!added && isMeant) {
                    added = this->TryAdd(member.value, pair.Value);
                }
            });
            if (!added) {
                throw std::out_of_range("The key \"" + pair.Key + "\" is unknown or repeated");
            }
        }
    }

private:
    std::vector<SerializableKeyValuePair<std::string, TValue>> pairs;
    BOOST_DESCRIBE_CLASS(SerializableEnumDictionary, (), (), (), (pairs))
};

}  // namespace core
