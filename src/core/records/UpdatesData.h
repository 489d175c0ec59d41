#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/ContestData.h"
#include "engine/data/Json.h"

namespace core {

struct FeatureItem;

// One bundle on the server.
struct UpdateData {
    std::string url;
    std::string date;  // From when it is in force.
    int version = 0;

    // The last part of the address, which names the bundle.
    std::string FileName() const;
};
BOOST_DESCRIBE_STRUCT(UpdateData, (), (url, date, version))

// Changes how a catalogue item is got. What it leaves out, or gives as a negative number, stays as it is.
struct RedefinitionData {
    static constexpr int UNCHANGED = -1;

    std::string name;
    int price = UNCHANGED;
    int amount = UNCHANGED;
    std::string accessType;  // "free", "delivery", "video", "premium", "money" or "diamonds".

    void ApplyTo(FeatureItem& item) const;
};
BOOST_DESCRIBE_STRUCT(RedefinitionData, (), (name, price, amount, accessType))

// The content update document.
struct UpdatesData {
    // A bundle or a redefinition for each catalogue item, and some more.
    static constexpr engine::JsonLimits LIMITS{.bytes = 1 << 20, .entries = 10000};

    std::vector<UpdateData> updates;
    std::vector<RedefinitionData> redefinitions;
    std::vector<SpecialcontestData> specialContests;
    ContestData contestData;

    void ApplyRedefinitions(const std::vector<std::shared_ptr<FeatureItem>>& items) const;
};
BOOST_DESCRIBE_STRUCT(UpdatesData, (), (updates, redefinitions, specialContests, contestData))

}  // namespace core
