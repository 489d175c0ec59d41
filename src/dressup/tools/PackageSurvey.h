#pragma once

#include "core/records/ContentUpdate.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dressup {

// Brings a content package's record in line with the picture files of its folder: it adds what the files name, keeps
// what the record already says of it, and drops what has no file any more.
class PackageSurvey {
public:
    // With a default colouring, new categories and items also get the flags that their ids suggest.
    PackageSurvey(core::ContentUpdate& record, std::optional<core::FeatureItemColoring> defaultColoring)
        : record(record), defaultColoring(defaultColoring) {}

    // Answers the names of the items that were added.
    std::vector<std::string> Run(const std::vector<std::string>& fileNames);

private:
    using Pieces = std::vector<std::string>;

    void NoteButton(const Pieces& pieces);
    void NotePicture(const std::string& name, const Pieces& pieces);
    void NoteVariation(const std::string& itemName, const Pieces& pieces);
    void NoteAdditionalItem(const std::string& name, const Pieces& pieces);
    core::FeatureItem& AddItem(const Pieces& pieces);
    void DropWhatHasNoFile();

    core::ContentUpdate& record;
    std::optional<core::FeatureItemColoring> defaultColoring;
    std::vector<std::string> newItems;
    std::set<std::string> seenItems;
    std::set<std::string> seenCategories;
    std::set<std::string> renewedVariations;
};

}  // namespace dressup
