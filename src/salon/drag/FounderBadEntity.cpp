/*
 * Looks up which listed problem the working point is on and, when the tool may strike there, has
 * it fight. SetFoundedEntities must come before the steps of each drag, because the end of a drag
 * lets the list go and a lookup without it throws.
 */
#include "salon/drag/FounderBadEntity.h"

#include <algorithm>

#include "salon/Bus.h"
#include "salon/drag/CurrentSelectedTool.h"
#include "salon/problems/CurrentSomethingBadOnFace.h"
#include "salon/problems/Mask.h"

namespace salon {

void FounderBadEntity::OnDrag(Vec2 posCursor) {
    const Ref<IBadOnFace> found = ProblemAt(posCursor);
    // Storing the find while comparing it makes a tool that stays on one problem meet it once,
    // unless its type may fight again.
    const bool isNew = found != std::exchange(_lastAgainst, found);
    const bool again = AgainstType.fightsSecondTime || AgainstType.fightsOnEndDrag;
    if (found && (isNew || again) && !IsBlockedByMask(posCursor)) {
        // Comes first, since the tool itself is handed just a position.
        Tell(&ICurrentSomethingBadOnFace::SetCurrentBadOnFace, found);
        Tell(&ICurrentSelectedTool::OnMeetSomethingBad, *found);
    }
}

void FounderBadEntity::OnEndDrag(Vec2 posCursor, bool dropped) {
    if (dropped && AgainstType.fightsOnEndDrag) {
        OnDrag(posCursor);
    }
    _badOnFaceList = nullptr;
}

Ref<IBadOnFace> FounderBadEntity::ProblemAt(Vec2 point) const {
    if (_badOnFaceList == nullptr) {
        throw std::logic_error("A tool is dragged that has not said what it treats");
    }
    // Where areas overlap, the first match in list order wins.
    const auto found = std::ranges::find_if(*_badOnFaceList,
                                            [point](const auto& problem) { return problem && problem->InArea(point); });
    return found != _badOnFaceList->end() ? *found : nullptr;
}

bool FounderBadEntity::IsBlockedByMask(Vec2 point) {
    // Asks again on each call until a mask turns up, then keeps it.
    if (!_mask) {
        _mask = Ask(&IMask::mask);
    }
    return _mask && _mask->isMaskActive() && AgainstType.type != typeid(Mask) && _mask->IsPosBehindMask(point);
}

}  // namespace salon
