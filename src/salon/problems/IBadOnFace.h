#pragma once

#include <concepts>
#include <map>
#include <typeindex>
#include <vector>

#include "salon/Types.h"

namespace salon {

// Something on the face that a tool can treat. Points are in the world.
class IBadOnFace {
public:
    virtual ~IBadOnFace() = default;

    virtual Vec2 Position() const = 0;
    virtual int Weight() const = 0;  // Its share of the done percentage.
    virtual bool InArea(Vec2 cursorPos) const = 0;
    virtual void OnStruck() = 0;
};

// Marks a kind that is fought at every move over it, and not only when the tool arrives.
class IBadOnFaceCalledFightSecondTime {};
// Marks a kind that is also fought where the drag ends.
class IBadOnFaceCalledFightOnEndDrag {};

// A class of problems, with the marks that it carries.
struct ProblemKind {
    std::type_index type = typeid(void);
    bool fightsSecondTime = false;
    bool fightsOnEndDrag = false;

    template <std::derived_from<IBadOnFace> Problem>
    static ProblemKind Of() {
        return {typeid(Problem), std::derived_from<Problem, IBadOnFaceCalledFightSecondTime>,
                std::derived_from<Problem, IBadOnFaceCalledFightOnEndDrag>};
    }
};

using BadOnFaceList = std::vector<Ref<IBadOnFace>>;
using BadOnFaceByType = std::map<std::type_index, BadOnFaceList>;

}  // namespace salon
