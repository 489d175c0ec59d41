#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

struct DollData;

// The dolls' preview pictures on disk: previews/ID.png beside the save.
class DollPreviews {
public:
    static std::string PathOf(int dollId);

    // Gives the doll the picture in its file. A missing or damaged file leaves it as it is.
    static void Load(DollData& doll);
    // A failure is logged and leaves the old file whole.
    static bool Write(int dollId, std::string_view png);
    static void Delete(int dollId);

    // Moves the picture of `oldIds[i]` to the id i, and sets those of no doll aside.
    static void Renumber(const std::vector<int>& oldIds);
};

}  // namespace core
