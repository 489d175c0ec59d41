/*
 * Reads the input as a date, then as JSON, and then that one document as each kind of record the
 * game loads. Every record is written and read again, and the save and the diary are also used as
 * the game would. A record that refuses the document is replaced by a default one, so the kinds
 * after it still get their turn.
 */
#include "ads/crosspromo/AppsCrossPromoConfig.h"
#include "ads/mediation/AdMediatorConfig.h"
#include "contests/effects/DollEffectsRemoteSettings.h"
#include "core/configuration/ApplicationExternalSettings.h"
#include "core/records/AdditionalDollData.h"
#include "core/records/ContentUpdate.h"
#include "core/records/DollData.h"
#include "core/records/SaveData.h"
#include "core/records/UpdatesData.h"
#include "dressup/economy/PlayerInventory.h"
#include "engine/data/Record.h"
#include "fuzz/Fuzz.h"
#include "progression/diary/DiaryTasksInfo.h"

namespace fuzz {
namespace {

using engine::Json;

// An enumeration's dictionary refuses an unknown key with std::out_of_range.
template <class T>
std::optional<T> Read(const Json& document) {
    // Both refusals become an empty result; any other exception passes through and counts as a
    // finding.
    try {
        return engine::ReadAs<T>(document);
    } catch (const engine::DataError&) {
        return std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

template <class T>
T ReadAndStore(const Json& document) {
    // After a refusal the default record goes through the same check, so T() must be storable and
    // readable too. The second reading only has to succeed; it is not compared with the first.
    T record = Read<T>(document).value_or(T());
    Expect(Read<T>(Json::Parse(engine::ToJson(record))).has_value(), "what the game stores, it can read");
    return record;
}

void ReadDate(std::string_view text) {
    // Text that is no date is fine; one that parses must also parse in the form the game writes.
    if (const auto date = engine::DateTime::Parse(text)) {
        Expect(engine::DateTime::Parse(date->ToString()).has_value(), "a written date can be read");
    }
}

void UseSave(const core::SaveData& save) {
    ReadDate(save.lastGottenDailyRewardTime);
    for (const auto& doll : save.dolls) {
        // The result is dropped: the lookup only has to get through whatever ids a damaged save
        // holds.
        save.GetAdditionalData(doll->Clone().id);
    }
}

void UseDiary(const progression::DiaryTasksForDollsSave& diary) {
    for (const auto& [doll, tasks] : diary.tasksForDolls) {
        // An entry may be null, and completion is asked only of tasks that report themselves
        // intact.
        if (tasks && tasks->IsIntact()) tasks->IsAllTaskCompleted();
    }
}

}  // namespace

// The player's files and the server's documents.
void Records(std::string_view input) {
    // This comes before the parsing, which throws on plain text such as "2027-03-01 00:00:00" and
    // would end the target first.
    ReadDate(input);
    const Json document = Json::Parse(input);
    Expect(Json::Parse(document.Dump()) == document, "JSON comes back as it was written");

    UseSave(ReadAndStore<core::SaveData>(document));
    UseDiary(ReadAndStore<progression::DiaryTasksForDollsSave>(document));
    ReadAndStore<dressup::PlayerInventoryInfo>(document);
    ReadAndStore<core::UpdatesData>(document);
    ReadAndStore<core::ContentUpdate>(document);
    ReadAndStore<core::ApplicationExternalSettings>(document);
    ReadAndStore<progression::DiaryTaskManagerConfig>(document);
    ReadAndStore<contests::DollEffectsRemoteSettings>(document);
    ReadAndStore<ads::AdMediatorConfig>(document);
    ReadAndStore<ads::AppsCrossPromoConfig>(document);
}

}  // namespace fuzz
