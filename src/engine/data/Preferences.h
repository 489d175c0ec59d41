#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Small values under keys, kept between runs. A key that is missing, or holds another kind of value, gives the
// fallback. Changes reach the disk with Save, which the engine also calls on focus loss and at quit. Without Open the
// store works in memory only. Main thread only.
class Preferences {
public:
    // Small values take a few hundred kilobytes even under thousands of keys, and a game may keep a few for each of
    // its player's things: a file of this size is read back. One far larger was not written through the store, and
    // it would be held whole in memory.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{32} << 20U;

    // Replaces the store with the file's. A damaged file is moved aside with a warning. One that the system refuses to
    // read throws ReadError, and leaves the store in memory only.
    static void Open(const std::string& path);
    // Saves, and empties the store.
    static void Close();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // Costs nothing when no value has changed. A failure is logged, and the next call tries again. Tells whether the
    // file holds every value now, which a store in memory only never does.
    static bool Save();
};

}  // namespace engine
