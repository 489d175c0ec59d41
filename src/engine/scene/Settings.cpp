/*
 * Remembers which members of a layout's object were asked for, so that the rest can be reported as
 * mistakes.
 */
#include "engine/scene/Settings.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

const Json* Settings::Take(std::string_view key) {
    const Json* found = json.Find(key);
    if (!found || found->IsNull()) {
        return nullptr;
    }
    // Told apart by address, so the Json must stay in place meanwhile.
    taken.push_back(found);
    return found;
}

void Settings::RejectUnread() const {
    for (const JsonMember& member : json.Members()) {
        if (!member.value.IsNull() && std::ranges::find(taken, &member.value) == taken.end()) {
            throw std::runtime_error("unknown key \"" + member.key + "\"");
        }
    }
}

}  // namespace engine
