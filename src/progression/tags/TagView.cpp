/*
 * Keeps a copy of the given tag and shows its icon on the Image found in OnBind, which must
 * therefore run before Init.
 */
#include "progression/tags/TagView.h"

#include "engine/ui/Image.h"

namespace progression {

ENGINE_COMPONENT(TagView);

void TagView::OnBind() {
    image = Require<engine::Image>();
}

void TagView::Init(const ItemTagInfo& tag) {
    _tagInfo = tag;
    image->SetSprite(_tagInfo.tagIcon);
}

}  // namespace progression
