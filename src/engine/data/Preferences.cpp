/*
 * Keeps one object of keyed values for the whole process, loaded by Open and written back by Save
 * or Close. The setters share one helper that raises the changed flag just when a value differs,
 * and Save lowers it once the file is replaced. An empty path marks a store in memory only, which
 * takes values but writes none.
 */
#include "engine/data/Preferences.h"

#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Log.h"

namespace engine {
namespace {

struct Store {
    std::string path;
    Json values = Json::Object();
    bool changed = false;
};

Store store;

Json ReadValues(const std::string& path) {
    const auto text = Files::ReadStored(path, Preferences::MAX_FILE_BYTES);
    if (!text) {
        return Json::Object();
    }
    Json values = Json::Parse(*text, path);
    if (!values.IsObject()) {
        throw DataError(path, "expected an object");
    }
    return values;
}

// The types are compared first, so a value of another type replaces the stored one whatever the
// comparison of values says.
void Set(std::string_view key, Json value) {
    const Json& stored = store.values[key];
    if (stored.GetType() != value.GetType() || stored != value) {
        store.values.Set(key, std::move(value));
        store.changed = true;
    }
}

}  // namespace

void Preferences::Open(const std::string& path) {
    store = {};
    if (Files::Exists(path)) {
        try {
            store.values = ReadValues(path);
        } catch (const DataError& error) {
            LogWarning("Starting with empty preferences. {}", error.what());
            // Leaving before the path is set keeps a later Save from overwriting the damaged file
            // that could not be moved.
            if (!Files::MoveAside(path)) {
                return;
            }
        }
    }
    // Set last, so an exception that is no DataError leaves the path empty and the file out of
    // Save's reach.
    store.path = path;
}

void Preferences::Close() {
    Save();
    store = {};
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = store.values[key];
    return value.IsInteger() ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json& value = store.values[key];
    return value.IsNumber() ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = store.values[key];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    return store.values.Has(key);
}

void Preferences::DeleteKey(std::string_view key) {
    // Remove stands first because || would skip it once the flag is up.
    store.changed = store.values.Remove(key) || store.changed;
}

bool Preferences::Save() {
    if (store.changed && !store.path.empty()) {
        store.changed = !Files::Replace(store.path, store.values.Dump(Json::Style::Pretty) + "\n");
    }
    return !store.changed && !store.path.empty();
}

}  // namespace engine
