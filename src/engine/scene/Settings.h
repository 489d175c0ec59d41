#pragma once

#include <string_view>
#include <vector>

#include "engine/data/Record.h"

namespace engine {

// The values that a layout gives one component. Anything that the record serializer reads can be a value, sprites,
// sounds and templates by their names too. A key that the component never asks for is reported as a mistake, and so
// is a misspelt enumerator or colour.
class Settings {
public:
    explicit Settings(const Json& json) : json(json) {}

    // Leaves the value as it is when the key is absent, and says whether it was there.
    template <class T>
    bool Read(std::string_view key, T& value) {
        const Json* found = Take(key);
        if (found) {
            const StrictNames strict;
            ReadInto(*found, value);
        }
        return found != nullptr;
    }

    template <class T>
    T Get(std::string_view key, T fallback = {}) {
        Read(key, fallback);
        return fallback;
    }

    // Reads all the fields of a described record at once.
    template <Record T>
    void ReadAll(T& record) {
        const StrictNames strict;
        ReadInto(json, record);
        for (const JsonMember& member : json.Members()) {
            if (HasStoredKey<T>(member.key)) {
                Take(member.key);
            }
        }
    }

    // The value as it stands, or null.
    const Json* Take(std::string_view key);

    // Throws for the first key that was never asked for.
    void RejectUnread() const;

private:
    const Json& json;
    std::vector<const Json*> taken;
};

}  // namespace engine
