/*
 * Converts between the text in the mediation document and the enums that the code works with, and
 * edits a placement's list of sources. The hooks fill the typed fields after reading and the text
 * fields before writing.
 */
#include "ads/mediation/AdMediatorConfig.h"

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include "engine/data/DataError.h"
#include "engine/data/Lists.h"
#include "engine/data/Strings.h"

namespace ads {
namespace {

constexpr std::string_view DOCUMENT = "the advert mediation";

// By its exact name, or as a number.
template <class Enum>
bool Parse(const std::string& text, Enum& value) {
    // A number is accepted even if no enumerator has it: "7" becomes the value 7 without an error,
    // while an unknown name fails.
    if (const auto number = engine::ParseInt(text)) {
        value = static_cast<Enum>(*number);
        return true;
    }
    return boost::describe::enum_from_string(text.c_str(), value);
}

template <class Enum>
std::string NameOf(Enum value) {
    // A value without a name is written as its number, so "7" comes back as "7".
    return boost::describe::enum_to_string(value, std::to_string(static_cast<int>(value)).c_str());
}

}  // namespace

void AdProviderWeight::OnAfterDeserialize() {
    // An empty name is let through and leaves ADProvider as it was, 0 by default.
    if (!providerName.empty() && !Parse(providerName, ADProvider)) {
        throw engine::DataError(DOCUMENT, "Cannot parse providerName '" + providerName + "' into AdProvider");
    }
    Weight = weight;
}

void AdProviderWeight::OnBeforeSerialize() {
    providerName = NameOf(ADProvider);
    weight = Weight;
}

void AdPlacement::OnAfterDeserialize() {
    if (!Parse(placementType, Type)) {
        throw engine::DataError(DOCUMENT, "Cannot parse enum typeValueInEnum");
    }
}

void AdPlacement::OnBeforeSerialize() {
    placementType = NameOf(Type);
}

bool AdPlacement::Names(AdProvider provider) const {
    return engine::Holds(sources, provider, &AdProviderWeight::ADProvider);
}

void AdPlacement::RemoveFirstSource(AdProvider provider) {
    // Another entry for the same provider stays, and a provider that is not listed changes
    // nothing.
    if (const auto first = std::ranges::find(sources, provider, &AdProviderWeight::ADProvider);
        first != sources.end()) {
        sources.erase(first);
    }
}

}  // namespace ads
