#pragma once

#include <cstdint>

namespace engine {

// The time that the game has run, which moves in whole frames. Dates come from Clock.
class Time {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr float DELTA = 1.0F / FRAMES_PER_SECOND;

    static std::int64_t Frame() { return frame; }
    static float SinceStart() { return static_cast<float>(static_cast<double>(frame) / FRAMES_PER_SECOND); }

private:
    friend class Scene;

    static void Advance() { ++frame; }
    static void Reset() { frame = 0; }

    static inline std::int64_t frame = 0;
};

}  // namespace engine
