/*
 * Keeps one doll's look in lists of named entries, where setting a known key overwrites its entry
 * and a new key goes to the end. Configuration text is cut into lines, which reach those lists
 * through the same setters that direct calls use. Clone replays a doll through the setters too,
 * which is what merges duplicates, while Set copies the lists as they are. GetHashString writes
 * the lists out in order, so the order of first use is part of its result.
 */
#include "core/records/DollData.h"

#include "core/configuration/GameConfiguration.h"
#include "core/game/GManager.h"
#include "core/logging/DebugLog.h"
#include "engine/data/Random.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"
#include "progression/diary/DiaryTasksManager.h"

namespace core {
namespace {

// The pointer leads into the list itself, so it holds only until the list grows or loses an entry.
// An absent key gives null.
template <class List, class Key>
auto* FindFirst(List& list, Key key, std::string_view wanted) {
    const auto found = std::ranges::find(list, wanted, key);
    return found == list.end() ? nullptr : &*found;
}

// Overwriting in place keeps the entry's position, which shows in GetHashString. Entry is deduced
// from the first two arguments, so callers can pass the third in braces.
template <class Entry>
void Upsert(std::vector<Entry>& list, std::string Entry::* key, Entry entry) {
    if (Entry* found = FindFirst(list, key, entry.*key)) {
        *found = std::move(entry);
    } else {
        list.push_back(std::move(entry));
    }
}

// Removes at most one entry: the backward search picks the text, then the first entry equal to
// that text goes.
void RemoveLastWithPrefix(std::vector<std::string>& list, std::string_view prefix) {
    const auto last = std::find_if(list.rbegin(), list.rend(),
                                   [prefix](const std::string& text) { return text.starts_with(prefix); });
    if (last != list.rend()) {
        list.erase(std::ranges::find(list, *last));
    }
}

void ApplyColorLine(DollData& doll, std::string_view line) {
    const auto fields = engine::Split(line, '|');
    const auto color = fields.size() >= 3 ? engine::Color::ParseHtml(fields[2]) : std::nullopt;
    if (!color) {
        return;
    }
    if (fields[1] == "skin") {
        doll.skinColor = *color;
    } else {
        doll.SetColorToName(fields[1], *color);
    }
}

void ApplyItemLine(DollData& doll, std::string_view line) {
    const auto separator = line.find('_');
    if (separator == std::string_view::npos) {
        return;
    }
    // The category ends at the first "_" only: "02_001|004" gives "02" with a pick of "001" or
    // "004", while "09_001_v_2" gives "09" with "001_v_2".
    const auto choices = engine::Split(line.substr(separator + 1), '|');
    doll.SetValueToCategory(std::string(line.substr(0, separator)),
                            choices.size() == 1 ? choices.front() : engine::Random::Pick(choices));
}

void ApplyLines(DollData& doll, std::string_view text) {
    for (const std::string& rawLine : engine::Split(text, '\n')) {
        const std::string_view line = engine::Trim(rawLine);
        if (line.starts_with("color")) {
            ApplyColorLine(doll, line);
        } else {
            ApplyItemLine(doll, line);
        }
    }
}

}  // namespace

void DollData::Init() {
    SetDollConfiguration(Configuration().newDollConfiguration);
}

void DollData::SetFirstDoll() {
    SetDollConfiguration(Configuration().startDollConfiguration);
}

void DollData::SetDefaultPet() {
    ApplyLines(*this, Configuration().defaultPetConfig);
}

// Nothing is cleared first. Categories that the text does not name keep what they had, and of two
// lines for one category the later wins.
void DollData::SetDollConfiguration(std::string_view text) {
    DebugLog::LogFormat("newDollConfiguration: {} lines:{}", Configuration().newDollConfiguration,
                        std::ranges::count(text, '\n') + 1);
    ApplyLines(*this, text);
}

// An empty value still keeps the entry, so HasCategory stays true for an emptied category, while
// GetValueByCategory returns an empty string just as for one never set.
void DollData::SetValueToCategory(std::string category, std::string value) {
    Upsert(features, &DollFeature::category, {std::move(category), std::move(value)});
}

std::string DollData::GetValueByCategory(std::string_view category) const {
    const auto* feature = FindFirst(features, &DollFeature::category, category);
    return feature ? feature->id : "";
}

bool DollData::HasCategory(std::string_view category) const {
    return FindFirst(features, &DollFeature::category, category) != nullptr;
}

void DollData::SetColorToCategory(std::string category, engine::Color color) {
    Upsert(featureColors, &DollFeatureColor::category, {std::move(category), color});
}

bool DollData::HasColorByCategory(std::string_view category) const {
    return FindFirst(featureColors, &DollFeatureColor::category, category) != nullptr;
}

engine::Color DollData::GetColorByCategory(std::string_view category) const {
    const auto* entry = FindFirst(featureColors, &DollFeatureColor::category, category);
    return entry ? entry->color : engine::Color::WHITE;
}

void DollData::SetColorToName(std::string name, engine::Color color) {
    Upsert(optionColors, &OptionColor::name, {std::move(name), color});
}

bool DollData::HasColorByName(std::string_view name) const {
    return FindFirst(optionColors, &OptionColor::name, name) != nullptr;
}

engine::Color DollData::GetColorByName(std::string_view name) const {
    const auto* entry = FindFirst(optionColors, &OptionColor::name, name);
    return entry ? entry->color : engine::Color::WHITE;
}

void DollData::SetAdditionToName(std::string itemName, std::string addition) {
    const auto separator = addition.find('_');
    if (separator == std::string::npos) {
        return;
    }
    // Searching from the back gives the addition to the last owner, should several share this
    // name. The view has a name because FindFirst takes its list by lvalue reference.
    auto newestFirst = optionsWithAdditions | std::views::reverse;
    OptionAdditions* owner = FindFirst(newestFirst, &OptionAdditions::name, itemName);
    if (!owner) {
        owner = &optionsWithAdditions.emplace_back(OptionAdditions{std::move(itemName)});
    }
    // The "_" is part of the prefix, so "1_002" replaces "1_001" but leaves "10_003" alone.
    RemoveLastWithPrefix(owner->list, addition.substr(0, separator + 1));
    owner->list.push_back(std::move(addition));
}

// The prefix is matched as given, so it has to end in "_" to mean exactly one category. An owner
// whose list becomes empty stays.
void DollData::RemoveAdditionFromName(std::string_view itemName, std::string_view prefix) {
    for (OptionAdditions& owner : optionsWithAdditions) {
        if (owner.name == itemName) {
            RemoveLastWithPrefix(owner.list, prefix);
        }
    }
}

std::vector<std::string> DollData::GetAdditionsByName(std::string_view itemName) const {
    const auto* owner = FindFirst(optionsWithAdditions, &OptionAdditions::name, itemName);
    return owner ? owner->list : std::vector<std::string>();
}

bool DollData::HavePet() const {
    const std::string pet = GetValueByCategory(Configuration().petBodyCategory);
    return !pet.empty() && pet != "none";
}

// The whole source is copied before the two preview fields are put back, so a field added later is
// copied without a change here. The id is taken over as well.
void DollData::Set(const DollData& source) {
    DollData copy = source;
    copy.sprite = sprite;
    copy.loaded = loaded;
    *this = std::move(copy);
}

// Fields are named one by one, so a new stored field must be added here too. Of duplicate keys the
// later value stands at the earlier one's position, and additions without a "_" are dropped.
DollData DollData::Clone() const {
    DollData copy;
    copy.id = id;
    copy.skinColor = skinColor;
    copy.effectId = effectId;
    copy.dollname = dollname;
    copy.petname = petname;
    for (const DollFeature& feature : features) {
        copy.SetValueToCategory(feature.category, feature.id);
    }
    for (const DollFeatureColor& entry : featureColors) {
        copy.SetColorToCategory(entry.category, entry.color);
    }
    for (const OptionColor& entry : optionColors) {
        copy.SetColorToName(entry.name, entry.color);
    }
    for (const OptionAdditions& owner : optionsWithAdditions) {
        for (const std::string& addition : owner.list) {
            copy.SetAdditionToName(owner.name, addition);
        }
    }
    return copy;
}

// The result is plain text, not a digest. Its diary part is looked up by id, which Clone keeps, so
// a doll and its clone ask for the same tasks. diaryTasksManager must exist by then.
std::string DollData::GetHashString() const {
    std::string hash =
        fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", skinColor.r, skinColor.g, skinColor.b, skinColor.a);
    for (const DollFeature& feature : features) {
        hash += feature.category + feature.id;
    }
    for (const DollFeatureColor& entry : featureColors) {
        hash += entry.category + entry.color.ToHexRgb();
    }
    for (const OptionColor& entry : optionColors) {
        hash += entry.color.ToHexRgb();
    }
    for (const OptionAdditions& owner : optionsWithAdditions) {
        // A clone drops empty lists, and must still hash like its source.
        if (!owner.list.empty()) {
            hash += owner.name + engine::Join(owner.list, ",");
        }
    }
    return hash + effectId + dollname + "," + petname + "," +
           engine::ToJson(Game().diaryTasksManager->GetTasksInfo(id));
}

}  // namespace core
