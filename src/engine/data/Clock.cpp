/*
 * Answers what time it is, from the system's clock or from a simulated one, with a shift added to
 * either. All of that state sits in one Setting behind one mutex, which each function locks for
 * itself. UtcNow gives the basis, and Now converts it to local time.
 */
#include "engine/data/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct Setting {
    std::optional<DateTime> simulatedStart;
    double simulatedSeconds = 0;
    TimeSpan simulatedZone;
    TimeSpan shift;
};

std::mutex mutex;
Setting setting;

DateTime SystemUtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() +
           TimeSpan::FromMicroseconds(std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count());
}

}  // namespace

DateTime Clock::Now() {
    // UtcNow has released the mutex before ToLocal locks it; holding it across both would
    // deadlock, as it is not recursive.
    return ToLocal(UtcNow());
}

DateTime Clock::UtcNow() {
    const std::scoped_lock lock(mutex);
    const DateTime unshifted =
        setting.simulatedStart ? setting.simulatedStart->AddSeconds(setting.simulatedSeconds) : SystemUtcNow();
    return unshifted + setting.shift;
}

DateTime Clock::ToLocal(DateTime utc) {
    // The lock ends with the if statement, so the system's conversion below runs without it.
    if (const std::scoped_lock lock(mutex); setting.simulatedStart) {
        return utc + setting.simulatedZone;
    }
    // Rounds down, so that half a second before 1970 becomes -1 and not 0. The offset is added to
    // `utc` itself, which keeps the fraction of a second.
    const auto unixTime = static_cast<std::time_t>(std::floor((utc - DateTime::UnixEpoch()).TotalSeconds()));
    std::tm local{};
    return localtime_r(&unixTime, &local) != nullptr ? utc.AddSeconds(static_cast<double>(local.tm_gmtoff)) : utc;
}

double Clock::RealSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Clock::Simulate(DateTime start) {
    const std::scoped_lock lock(mutex);
    // Also sets the advanced seconds, the zone and the shift back to zero, so SimulateZone has to
    // come after this call.
    setting = {.simulatedStart = start};
}

bool Clock::IsSimulated() {
    const std::scoped_lock lock(mutex);
    return setting.simulatedStart.has_value();
}

void Clock::SimulateZone(TimeSpan offset) {
    const std::scoped_lock lock(mutex);
    setting.simulatedZone = offset;
}

void Clock::Advance(double seconds) {
    const std::scoped_lock lock(mutex);
    // Adds up on the system's clock too, but is read only while simulated, and Simulate starts it
    // again from zero.
    setting.simulatedSeconds += seconds;
}

void Clock::Shift(TimeSpan span) {
    const std::scoped_lock lock(mutex);
    setting.shift += span;
}

void Clock::Reset() {
    const std::scoped_lock lock(mutex);
    setting = {};
}

}  // namespace engine
