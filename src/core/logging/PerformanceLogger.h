#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/utility/AbstractSingleton.h"
#include "engine/data/Clock.h"

namespace core {

// Adds up real time over any number of runs.
class Stopwatch {
public:
    void Start() { startedAt = startedAt.value_or(engine::Clock::RealSeconds()); }
    void Stop() { *this = Stopwatch(ElapsedSeconds()); }
    void Reset() { *this = Stopwatch(); }
    double ElapsedSeconds() const { return earlier + (startedAt ? engine::Clock::RealSeconds() - *startedAt : 0); }

    explicit Stopwatch(double elapsedSeconds = 0) : earlier(elapsedSeconds) {}

private:
    double earlier;
    std::optional<double> startedAt;
};

// Named stopwatches. Samples and reports are switched off in every build, so marking a piece of work costs nothing.
class PerformanceLogger : public AbstractSingleton<PerformanceLogger> {
public:
    static constexpr std::string_view PERFORMANCE_SAMPLES_ENABLED_SYMBOL = "PERFORMANCE_SAMPLES_ENABLED";

    // Held for as long as the measured work lasts.
    struct PerformanceTimerSample {};

    static PerformanceTimerSample Sample(std::string_view /*alias*/) { return {}; }
    static Stopwatch& Get(const std::string& alias) { return Instance().stopwatches[alias]; }
    static void ResetAll() {
        for (auto& [alias, stopwatch] : Instance().stopwatches) {
            stopwatch.Reset();
        }
    }
    static void Report() {}
    static void Report(std::string_view /*alias*/, const Stopwatch& /*stopwatch*/) {}

private:
    std::map<std::string, Stopwatch> stopwatches;
};

}  // namespace core
