/*
 * Keeps one task's progress in memory and as a JSON record in the preferences. The constructor
 * sorts and numbers the stages, then loads the record or starts a new one; each setter changes a
 * member and saves the whole record at once. Taken rewards are stored as packed bits, one for each
 * stage index.
 */
#include "events/module/TaskStorage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/data/Preferences.h"
#include "engine/data/Record.h"

namespace events {
namespace {

using engine::Preferences;

constexpr std::size_t BITS_PER_BYTE = 8;

// The member names are the keys of the saved JSON, and IsWhole looks for the same names. Renaming
// one makes existing records count as unreadable, and the player's progress starts again.
struct SaveJsonParams {
    int viewed_actual_value = 0;
    int actual_value = 0;
    std::vector<std::uint8_t> rewarded;
    TrackingFlagParams track_flags;
};
BOOST_DESCRIBE_STRUCT(SaveJsonParams, (), (viewed_actual_value, actual_value, rewarded, track_flags))

// Least significant bit first, and at least one byte.
std::vector<std::uint8_t> Packed(const std::vector<bool>& bits) {
    // Rounds up to whole bytes: 10 stages need (10 - 1) / 8 + 1 = 2. Stage 9 then sits in byte 1
    // under the mask 1 << 1.
    std::vector<std::uint8_t> bytes(bits.empty() ? 1 : (bits.size() - 1) / BITS_PER_BYTE + 1);
    for (std::size_t bit = 0; bit < bits.size(); ++bit) {
        if (bits[bit]) bytes[bit / BITS_PER_BYTE] |= 1U << (bit % BITS_PER_BYTE);
    }
    return bytes;
}

// Returns a multiple of eight bits, so 3 saved stages come back as 8, the last five false.
std::vector<bool> Unpacked(const std::vector<std::uint8_t>& bytes) {
    std::vector<bool> bits(bytes.size() * BITS_PER_BYTE);
    for (std::size_t bit = 0; bit < bits.size(); ++bit) {
        bits[bit] = (bytes[bit / BITS_PER_BYTE] >> (bit % BITS_PER_BYTE) & 1U) != 0;
    }
    return bits;
}

bool IsInt(const engine::Json* value) {
    return value && value->IsInteger() && value->AsInt64() >= std::numeric_limits<int>::min() &&
           value->AsInt64() <= std::numeric_limits<int>::max();
}

bool IsByte(const engine::Json& value) {
    return value.IsInteger() && value.AsInt64() >= 0 && value.AsInt64() <= std::numeric_limits<std::uint8_t>::max();
}

// The record reader fills in what is missing or of another type, but a progress record must hold every member.
bool IsWhole(const engine::Json& record) {
    if (!record.IsObject()) return false;
    const engine::Json* rewarded = record.Find("rewarded");
    const engine::Json* flags = record.Find("track_flags");
    const engine::Json* opened = flags && flags->IsObject() ? flags->Find("f_open_e_window") : nullptr;
    return IsInt(record.Find("viewed_actual_value")) && IsInt(record.Find("actual_value")) && rewarded &&
           rewarded->IsArray() && std::ranges::all_of(rewarded->Items(), IsByte) && opened && opened->IsBool();
}

}  // namespace

TaskStorage::TaskStorage(ConfigTaskData task) : taskData(std::move(task)) {
    // Stable, so stages with equal goals keep their config order and get the same indexes on every
    // load.
    std::ranges::stable_sort(taskData.Stages, {}, &TaskStageData::MaxValue);
    for (int position = 0; TaskStageData & stage : taskData.Stages) stage.Index = position++;

    IsNew = !LoadData();
    // Grows the flags when the config has more stages than the record, and never cuts off saved
    // ones.
    isTakedReward.resize(std::max(isTakedReward.size(), Stages().size()));
    // Also replaces a record that could not be read.
    if (IsNew) SaveData();
}

void TaskStorage::SetActualValue(int value) {
    actualValue = value;
    SaveData();
}

void TaskStorage::SetViewedActualValue() {
    ViewedActualValue = actualValue;
    SaveData();
}

void TaskStorage::TakedReward(int index) {
    // An index outside the flags throws std::out_of_range before anything is saved.
    isTakedReward.at(index) = true;
    SaveData();
}

void TaskStorage::Clear() {
    Preferences::DeleteKey(SaveKey());
    Preferences::Save();
    actualValue = 0;
    ViewedActualValue = 0;
    isTakedReward.assign(Stages().size(), false);
    TrackingFlags = {};
}

void TaskStorage::SaveData() const {
    const SaveJsonParams record{ViewedActualValue, actualValue, Packed(isTakedReward), TrackingFlags};
    Preferences::SetString(SaveKey(), engine::ToJson(record));
    Preferences::Save();
}

bool TaskStorage::LoadData() {
    if (!Preferences::HasKey(SaveKey())) return false;
    try {
        const engine::Json json = engine::Json::Parse(Preferences::GetString(SaveKey(), "-"), SaveKey());
        if (!IsWhole(json)) return false;
        // Read completely before any member is assigned, so a failure leaves the object as it was.
        const auto record = engine::ReadAs<SaveJsonParams>(json);
        ViewedActualValue = record.viewed_actual_value;
        actualValue = record.actual_value;
        isTakedReward = Unpacked(record.rewarded);
        TrackingFlags = record.track_flags;
        return true;
    } catch (const engine::DataError&) {
        return false;
    }
}

}  // namespace events
