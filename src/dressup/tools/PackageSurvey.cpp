/*
 * Reads the structure of a content package out of its file names, which are split at underscores.
 * Run sends button files to NoteButton and other pictures to NotePicture, puts three-piece names
 * aside as layers until the items exist, and last removes the entries that no file vouched for.
 * The sets of seen names link the two halves: whatever a Note method fails to mark there is
 * dropped at the end. The sets and the list of new items are never reset, so one object serves one
 * run.
 */
#include "dressup/tools/PackageSurvey.h"

#include "core/logging/DebugLog.h"
#include "core/records/ItemNames.h"
#include "engine/data/Files.h"
#include "engine/data/Lists.h"
#include "engine/data/Strings.h"

#include <algorithm>
#include <cctype>

namespace dressup {

namespace {

using core::DebugLog;

// The number of pieces decides what a picture is: category and id make an item, a third piece
// makes it a layer of that item, and with four the last is a variation.
constexpr std::size_t ITEM_PIECES = 2;
constexpr std::size_t ADDITIONAL_ITEM_PIECES = 3;
constexpr std::size_t VARIATION_PIECES = 4;
constexpr double PRIORITY_STEP = 100;

void GiveDefaultFlags(core::FeatureCategory& category) {
    std::string digits = category.id;
    std::erase_if(digits, [](unsigned char letter) { return std::isdigit(letter) == 0; });
    // The digits of the id set the order: "f03" gives 3 * 100 = 300. An id whose digits do not
    // parse gets 0.
    category.priority = engine::TruncateToInt(engine::ParseInt(digits).value_or(0) * PRIORITY_STEP);
    const bool forPet = category.id.starts_with('p');
    if (forPet) {
        category.parent = core::FeatureCategoryParent::Pet;
    }
    category.food = category.id.starts_with('f');
    category.dontPickAutomatically = forPet || category.food;
    category.noNoneButton = category.id == "bg" || category.id.starts_with("p01") || category.food;
}

// Applied to an item only when it is first added, so flags edited later in the record survive
// another run.
void GiveDefaultFlags(core::FeatureItem& item) {
    item.dontGenerateMiniature = item.category == "bg" || item.category.starts_with("p01");
    if (item.category.starts_with('f')) {
        item.accessType = core::FeatureItemAccessType::Money;
    }
}

}  // namespace

std::vector<std::string> PackageSurvey::Run(const std::vector<std::string>& fileNames) {
    std::vector<std::pair<std::string, Pieces>> layers;
    for (const std::string& file : fileNames) {
        DebugLog::Log("File " + file);
        const std::string name = engine::Files::StemOf(file);
        const Pieces pieces = engine::Split(name, '_');
        // Files that start with "btn" end here whatever their extension, so a button is never
        // taken for an item.
        if (file.starts_with("btn")) {
            if (file.ends_with(".png")) {
                NoteButton(pieces);
            }
        } else if ((file.ends_with(".png") || file.ends_with(".jpg")) && !name.ends_with("mini")) {
            // Names that end in "mini" were left out above; otherwise the miniatures written to
            // this folder would come back as items. A layer goes through this call too, which adds
            // no item for it but marks its name as seen.
            NotePicture(name, pieces);
            if (pieces.size() == ADDITIONAL_ITEM_PIECES) {
                layers.emplace_back(name, pieces);
            }
        }
    }
    // Last, since a layer's file may be listed before its owner's.
    for (const auto& [name, pieces] : layers) {
        NoteAdditionalItem(name, pieces);
    }
    // Has to follow all the notes, as an entry noted later would otherwise be dropped first.
    DropWhatHasNoFile();
    return newItems;
}

void PackageSurvey::NoteButton(const Pieces& pieces) {
    DebugLog::Log("Yeah. We have btn 1");
    if (pieces.size() != ITEM_PIECES) {
        return;
    }
    const std::string& id = pieces[1];
    // Marked before the lookup, so that a category already in the record is kept as well.
    seenCategories.insert(id);
    if (std::ranges::none_of(record.categories, [&id](const auto& category) { return category->id == id; })) {
        core::FeatureCategory& category = *record.categories.emplace_back(std::make_shared<core::FeatureCategory>());
        category.id = id;
        if (defaultColoring) {
            GiveDefaultFlags(category);
        }
    }
}

void PackageSurvey::NotePicture(const std::string& name, const Pieces& pieces) {
    // A variation marks its item and not itself, so an item that has only variation files is still
    // kept.
    const std::string itemName = pieces.size() >= VARIATION_PIECES ? core::ItemName(pieces[0], pieces[1]) : name;
    seenItems.insert(itemName);
    if (record.GetItem(name)) {
        return;
    }
    if (pieces.size() == VARIATION_PIECES) {
        NoteVariation(itemName, pieces);
    } else if (pieces.size() == ITEM_PIECES) {
        DebugLog::Log("Add FeatureItem to ContentUpdate " + name);
        core::FeatureItem& item = AddItem(pieces);
        if (defaultColoring) {
            GiveDefaultFlags(item);
        }
    }
}

void PackageSurvey::NoteVariation(const std::string& itemName, const Pieces& pieces) {
    const auto known = record.GetItem(itemName);
    DebugLog::Log((known ? "Add FeatureItem " : "Add FeatureItem (with variations) to ContentUpdate ") + itemName);
    core::FeatureItem& item = known ? *known : AddItem(pieces);
    // The first variation file of an item in this run empties the old list, and the later ones
    // append. With a and b on record and files for b and c, the result is b and c, in file order.
    if (renewedVariations.insert(itemName).second) {
        item.variations.clear();
    }
    item.variations.push_back(pieces.back());
}

void PackageSurvey::NoteAdditionalItem(const std::string& name, const Pieces& pieces) {
    for (const auto& owner : record.items) {
        // A layer that its owner already lists is left alone, which keeps its offsets and colour.
        // A layer without an owner is passed over.
        if (owner->category == pieces[0] && owner->id == pieces[1] &&
            !engine::Holds(owner->additionalItems, name, &core::FeatureItem::name)) {
            DebugLog::Log("Add AdditionalItem to ContentUpdate" + name);
            core::FeatureItem& layer = owner->additionalItems.emplace_back();
            layer.name = name;
            layer.category = core::ItemName(pieces[0], pieces[2]);
            layer.id = pieces[2];
            return;
        }
    }
}

// The item lives behind a shared pointer, so the reference stays good when the list grows.
core::FeatureItem& PackageSurvey::AddItem(const Pieces& pieces) {
    core::FeatureItem& item = *record.items.emplace_back(std::make_shared<core::FeatureItem>());
    item.category = pieces[0];
    item.id = pieces[1];
    item.name = core::ItemName(item.category, item.id);
    item.coloring = defaultColoring.value_or(item.coloring);
    newItems.push_back(item.name);
    return item;
}

void PackageSurvey::DropWhatHasNoFile() {
    // A category is kept by its button file alone; pictures of its items do not save it.
    std::erase_if(record.categories, [this](const auto& category) { return !seenCategories.contains(category->id); });
    std::erase_if(record.items, [this](const auto& item) { return !seenItems.contains(item->name); });
    for (const auto& item : record.items) {
        std::erase_if(item->additionalItems, [this](const auto& layer) { return !seenItems.contains(layer.name); });
    }
}

}  // namespace dressup
