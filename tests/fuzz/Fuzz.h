#pragma once

#include <string_view>

#include "engine/data/DataError.h"

// Each target takes bytes that come from outside the game. It may refuse them with a DataError; any other exception,
// a broken expectation, a sanitizer's report, a hang or runaway memory is a finding. A headless engine is running.
namespace fuzz {

void Records(std::string_view input);
void ContestAnswers(std::string_view input);
void Bundles(std::string_view input);
void Layouts(std::string_view input);
void CachePaths(std::string_view input);

void Expect(bool holds, std::string_view promise);

// Runs one reading of the input, so that the next still runs when this one refuses it.
template <class Reading>
void Try(Reading reading) {
    try {
        reading();
    } catch (const engine::DataError&) {
        return;
    }
}

}  // namespace fuzz
